#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <optional>

namespace rivet {

class PhysicsBody;

/// Speeds and limits describe the joint's own body against the other one: degrees counter-clockwise for a hinge,
/// units along the axis for a slider. Zero is where the anchors meet and the bodies stand as they first did.
struct JointMotor {
  float speed = 0;
  /// The greatest torque or force.
  float strength = 10000;
};

struct JointLimits {
  float lower = 0;
  float upper = 0;
};

/// Ties the body of its own object to another body, or to the world. Joined bodies do not collide.
/// It holds while both bodies are running and one is dynamic, and is destroyed with either.
class Joint : public Component {
public:
  ~Joint() override;

  /// Null for the world.
  PhysicsBody* other() const;
  /// In its own object's frame.
  Vec2 anchor() const { return anchor_; }
  /// In the other object's frame, or in the world. Unless given, it is where `anchor` is when the joint first holds.
  Vec2 otherAnchor() const;
  /// Ties it anew, as the bodies stand now.
  void retie(PhysicsBody& other, Vec2 otherAnchor);

protected:
  struct Native;

  Joint(PhysicsBody* other, Vec2 anchor, std::optional<Vec2> otherAnchor);

  std::unique_ptr<Native> native_;
  Vec2 anchor_;

private:
  friend class PhysicsBody;
  friend class Simulation;

  virtual void connect() = 0;
  /// Passes the settings on, if the joint holds now.
  virtual void applySettings() = 0;

  void onEnable() override;
  void onDisable() override;

  void queue();
  void settle();
  void release();

  Handle<PhysicsBody> other_;
  std::optional<Vec2> otherAnchor_;
  std::optional<float> restAngle_;
  bool toWorld_;
};

/// What hinges and sliders share.
class DrivenJoint : public Joint {
public:
  const std::optional<JointMotor>& motor() const { return motor_; }
  void setMotor(std::optional<JointMotor> motor);
  const std::optional<JointLimits>& limits() const { return limits_; }
  void setLimits(std::optional<JointLimits> limits);

protected:
  using Joint::Joint;
  void applySettings() override = 0;

private:
  std::optional<JointMotor> motor_;
  std::optional<JointLimits> limits_;
};

class HingeJoint final : public DrivenJoint {
public:
  explicit HingeJoint(PhysicsBody* other = nullptr, Vec2 anchor = {}, std::optional<Vec2> otherAnchor = {})
      : DrivenJoint(other, anchor, otherAnchor) {}

private:
  void connect() override;
  void applySettings() override;
};

class SliderJoint final : public DrivenJoint {
public:
  /// The axis is an angle in the other object's frame, or in the world.
  SliderJoint(PhysicsBody* other, float axisDegrees, Vec2 anchor = {}, std::optional<Vec2> otherAnchor = {})
      : DrivenJoint(other, anchor, otherAnchor), axisDegrees_(axisDegrees) {}

  /// How far along the axis it has slid; 0 while it does not hold.
  float travel() const;

private:
  void connect() override;
  void applySettings() override;

  float axisDegrees_;
};

struct SpringTuning {
  /// The distance between the anchors at rest.
  float length = 0;
  /// Swings a second of the two bodies alone, so a heavier pair gets a stiffer spring.
  float frequency = 1;
  /// 0 swings for ever, 1 just does not overshoot.
  float damping = 0;
};

class SpringJoint final : public Joint {
public:
  explicit SpringJoint(PhysicsBody* other, Vec2 anchor = {}, std::optional<Vec2> otherAnchor = {})
      : Joint(other, anchor, otherAnchor) {}

  const SpringTuning& tuning() const { return tuning_; }
  void setTuning(SpringTuning tuning);
  void setAnchor(Vec2 anchor);

private:
  void connect() override;
  void applySettings() override;

  SpringTuning tuning_;
};

} // namespace rivet
