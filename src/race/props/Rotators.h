#pragma once

#include "race/props/TruckTrigger.h"

namespace rivet {

class HingeJoint;
class PhysicsBody;

/// A kinematic body's turn through an angle, a little in each physics step.
struct BodyTurn {
  Handle<PhysicsBody> Body;
  /// Degrees a second.
  float Speed = 30;
  /// Counter-clockwise when positive.
  float Tilt = 120;

protected:
  /// `way` is 1, or -1 to turn back.
  Routine turn(float way);
};

/// Turns a body once, when the player's truck comes.
class CircleRotatorPlayer : public TruckTrigger, public BodyTurn {
public:
  bool rotated = false;

private:
  void onTruckEnter() override;
};

/// The same for a wheel of any truck, with sounds.
class CircleRotator : public TruckTrigger, public BodyTurn {
public:
  enum class enSound { none, col_cars, col_metal, col_stone, col_wood, axe_slash_1, appear_2, Warrior_Axe_1 };

  CircleRotator();

  /// Played for every wheel that comes.
  enSound StartSound = enSound::none;
  enSound FinishSound = enSound::none;
  bool rotated = false;

private:
  void onTruckEnter() override;
  Routine turnAndSound();
};

/// Turns a body to and fro for ever.
class RockingTransform : public Component, public BodyTurn {
private:
  void onEnable() override;
  Routine rock();

  std::optional<float> StartTilt;
};

/// Spins its object.
class Rotate : public Component {
public:
  /// Degrees a frame, under a pause too.
  float speed = 1.01f;

private:
  void onUpdate() override { object().setLocalAngle(signedAngle(object().localAngle() + speed)); }
};

/// A pendulum: reverses the motor of its object's hinge at `dx` degrees to each side. The hinge's motor and
/// `motorSpeed` must both be clockwise at first.
class Rotator : public Component {
public:
  float dx = 30;
  float motorSpeed = 20;

private:
  void onStart() override;
  void onUpdate() override;

  float startAngle = 0;
  bool isLeft = false;
  Handle<HingeJoint> joint;
};

/// Turns a body by one step after another while the player's truck is in its trigger.
class StepRotator : public Component, public ContactListener {
public:
  Handle<PhysicsBody> _target;
  float dx = 90;
  float rotateTime = 2;
  bool Once = false;

  /// Its own object's body, unless another is set.
  PhysicsBody& target();

private:
  void onDisable() override { moving = false; }
  void onTriggerStay(Collider& other) override;
  Routine step();

  bool triggered = false;
  bool moving = false;
};

/// Turns a ring of runes clockwise, and starts it again from `RZ` 180 once it is half way round.
class MagicCircle : public Component {
public:
  Handle<Object> Target;
  float Step = 1;
  float RZ = 180;
  float rotationSpeed = 75;

private:
  void onEnable() override { start(spin()); }
  Routine spin();
};

} // namespace rivet
