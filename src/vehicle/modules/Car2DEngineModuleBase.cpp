/*
 * Turns a truck's wheels on each `Move`, which comes from outside or, after `InitAI`, from a
 * routine that drives forward every step.
 */
#include "vehicle/modules/Car2DEngineModuleBase.h"

#include "engine/core/Object.h"
#include "engine/physics/PhysicsBody.h"

namespace rivet {

void Car2DEngineModuleBase::Init(Bodies wheels, Object* Car) {
  Wheels = std::move(wheels);
  car = Car;
  Inited = true;
}

void Car2DEngineModuleBase::InitAI(Bodies wheels, int) {
  Wheels = std::move(wheels);
  Inited = true;
  StartCourotine(AIEngine());
}

void Car2DEngineModuleBase::Break(bool onoff, Object* cars) {
  if (!Inited)
    return;
  // `InitAI` sets no `car`, so such a truck is held only once a caller passes it in.
  if (!car)
    car = cars;
  if (PhysicsBody* body = car ? car->get<PhysicsBody>() : nullptr) {
    body->setFrozenX(onoff);
    body->setFrozenAngle(false);
  }
}

void Car2DEngineModuleBase::Move(float direction) {
  if (Inited && Enabled)
    turnWheels(direction);
}

Routine Car2DEngineModuleBase::AIEngine() {
  ChangeDifficult(Difficult);
  // Clearing `Enabled` only idles this loop; losing the first wheel ends it.
  while (!Wheels.empty() && Wheels.front()) {
    Move(1);
    co_await nextStep();
  }
}

} // namespace rivet
