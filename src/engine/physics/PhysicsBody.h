#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <optional>

namespace rivet {

class Collider;
class Joint;

enum class BodyKind {
  Dynamic,   ///< Moved by forces and contacts.
  Kinematic, ///< Moved only by its velocity, `moveTo` and `turnTo`; it pushes dynamic bodies aside.
  Static,
};

struct MassSpread {
  Vec2 centre{};
  /// The body is as hard to turn as a ring of this radius. One without a solid shape needs it too, or no joint could
  /// turn it.
  float radius = 1;
};

/// Lets the simulation move its object. Its shape is that of the colliders at and below the object.
///
/// Moving or turning the object or an ancestor in code places the body there at once. Switching it off stops it and
/// keeps its settings and joints; meanwhile forces are dropped, and a velocity that is set waits for it.
class PhysicsBody final : public Component {
public:
  explicit PhysicsBody(BodyKind kind = BodyKind::Dynamic, float mass = 1);
  ~PhysicsBody() override;

  BodyKind kind() const { return kind_; }
  /// A moving body that stops being dynamic comes to rest.
  void setKind(BodyKind kind);
  float mass() const { return mass_; }
  void setMass(float mass);
  /// In the object's frame. Without one, the mass is spread evenly over the solid colliders.
  void setMassSpread(MassSpread spread);
  float gravityScale() const { return gravityScale_; }
  void setGravityScale(float scale);
  /// The share of its velocity, and of its spin, that it loses in a second.
  void setDrag(float linear, float angular);
  void setFrozenX(bool frozen);
  void setFrozenAngle(bool frozen);

  Vec2 velocity() const;
  void setVelocity(Vec2 velocity);
  float speed() const { return glm::length(velocity()); }
  /// Degrees a second, counter-clockwise.
  float spin() const;
  void setSpin(float degreesPerSecond);

  /// Forces and torques add up and act throughout the next step.
  void addForce(Vec2 force);
  void addTorque(float torque);
  void addImpulse(Vec2 impulse);

  /// Gets there during the next step, pushing and carrying what it touches on the way.
  void moveTo(Vec2 position) { targetPosition_ = position; }
  void turnTo(float degrees) { targetAngle_ = degrees; }

private:
  friend class Collider;
  friend class Joint;
  friend class Simulation;
  struct Native;

  void onCreate() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  void onMoved() override;
  void onReparented() override;

  void queueJoints();
  void releaseJoints();
  void applyMass();
  void applyFreeze();
  void steerToTargets(float seconds);
  void stopAtTargets();
  void placeObject();

  std::unique_ptr<Native> native_;
  std::vector<Collider*> colliders_; ///< Those that have their shapes on this body now.
  std::vector<Handle<Joint>> joints_;
  BodyKind kind_;
  float mass_;
  std::optional<MassSpread> massSpread_;
  float gravityScale_ = 1;
  float linearDrag_ = 0;
  float angularDrag_ = 0.05f;
  bool frozenX_ = false;
  bool frozenAngle_ = false;
  Vec2 startVelocity_{};
  float startSpin_ = 0;
  std::optional<Vec2> targetPosition_;
  std::optional<float> targetAngle_;
  int bodiesAbove_ = 0;
};

} // namespace rivet
