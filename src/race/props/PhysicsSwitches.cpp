/*
 * Changes how bodies move when a truck enters a trigger, when a count of frames runs out, or at a
 * contact with the ground. Which trucks or wheels count is settled by the layer given to the
 * TruckTrigger constructor; the frame counters stand still under a pause.
 */
#include "race/props/PhysicsSwitches.h"

#include "app/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBody.h"

namespace rivet {
namespace {

/// Frames under a pause are not counted, or pausing would change where a body ends up.
bool paused() { return world().time.delta() == 0; }

} // namespace

Deblocker::Deblocker() : TruckTrigger(layers::kCar) {}

void Deblocker::onTruckEnter() {
  // The scale comes from the `gravity` field and not from the body, so a second entry does not
  // flip it back.
  rb2d->setGravityScale(-gravity);
  activate = true;
}

void Deblocker::onUpdate() {
  // The decrement comes last, so the count falls only while active and not paused. A timer of 2
  // holds through two updates and ends in the third.
  if (!activate || paused() || --timer >= 0)
    return;
  rb2d->setGravityScale(gravity);
  activate = false;
  changeLayer(*Target, layers::kDefault);
}

Deblocker_For_Car::Deblocker_For_Car() : TruckTrigger(layers::kCar) {}

void Deblocker_For_Car::onTruckEnter() {
  Body->setKind(BodyKind::Dynamic);
  if (DisableLayer)
    changeLayer(Body->object(), layers::kNonCollision);
}

ElevatorObj::ElevatorObj() : TruckTrigger(layers::kCar) {}

void ElevatorObj::onTruckEnter() { rb2d->setKind(BodyKind::Dynamic); }

void AwakePhysIfCar::onTruckEnter() {
  for (PhysicsBody* body : KinematicObjects)
    body->setKind(BodyKind::Dynamic);
  object().setActive(false);
}

void Reverser::onUpdate() {
  if (paused() || --timer >= 0)
    return;
  rb2d->setGravityScale(-rb2d->gravityScale());
  timer = time;
}

Pumper::Pumper() : TruckTrigger(layers::kWheels) {}

void Pumper::onStart() {
  rb2d = object().getOrAdd<PhysicsBody>();
  // The body must be in `rb2d` by now, since the handler shoves it.
  onTruckEnter();
}

void Pumper::onTruckEnter() { rb2d->addForce({-speed, 0}); }

void ResetCollider::onContactBegin(const Contact& contact) {
  if (contact.otherObject.layer != layers::kGround)
    return;
  object().setActive(false);
  logInfo("ground!");
}

} // namespace rivet
