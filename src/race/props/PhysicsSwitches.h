#pragma once

#include "race/props/TruckTrigger.h"

namespace rivet {

class PhysicsBody;

/// Turns a body's gravity upwards for a number of frames when any truck comes. The count is not renewed.
class Deblocker : public TruckTrigger {
public:
  Deblocker();

  int timer = 0;
  /// The body's gravity scale.
  float gravity = 0;
  /// Put on the default layer when the gravity returns.
  Handle<Object> Target;
  Handle<PhysicsBody> rb2d;
  bool activate = false;

private:
  void onTruckEnter() override;
  void onUpdate() override;
};

using Pusher = Deblocker;

/// Lets a kinematic body go when any truck comes.
class Deblocker_For_Car : public TruckTrigger {
public:
  Deblocker_For_Car();

  Handle<PhysicsBody> Body;
  /// It then falls through everything.
  bool DisableLayer = false;

private:
  void onTruckEnter() override;
};

using Freezer = Deblocker_For_Car;

/// Lets a kinematic platform go when any truck comes.
class ElevatorObj : public TruckTrigger {
public:
  ElevatorObj();

  Handle<PhysicsBody> rb2d;

private:
  void onTruckEnter() override;
};

/// Lets kinematic bodies go when the player's truck comes, and switches its own object off.
class AwakePhysIfCar : public TruckTrigger {
public:
  std::vector<Handle<PhysicsBody>> KinematicObjects;

private:
  void onTruckEnter() override;
};

/// Flips a body's gravity every `time` + 1 frames.
class Reverser : public Component {
public:
  int time = 0;
  Handle<PhysicsBody> rb2d;

private:
  void onStart() override { timer = time; }
  void onUpdate() override;

  int timer = 0;
};

/// Makes its object a body and shoves it to the left: at its start, and for each wheel that comes.
class Pumper : public TruckTrigger {
public:
  Pumper();

  /// The force of a shove, which lasts one step.
  float speed = 0;

private:
  void onStart() override;
  void onTruckEnter() override;

  Handle<PhysicsBody> rb2d;
};

/// Destroys its object when the player's truck comes.
class DestroyIfCar : public TruckTrigger {
private:
  void onTruckEnter() override { object().destroy(); }
};

/// Switches its object off when it hits the ground.
class ResetCollider : public Component, public ContactListener {
private:
  void onContactBegin(const Contact& contact) override;
};

} // namespace rivet
