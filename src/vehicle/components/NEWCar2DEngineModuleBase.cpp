/*
 * Turns the wheels on request or, for an opponent, from a routine that ends when the module is
 * switched off and starts anew when it is switched on.
 */
#include "vehicle/components/NEWCar2DEngineModuleBase.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsBody.h"

namespace rivet {

void NEWCar2DEngineModuleBase::Init(Bodies wheels, Object*) {
  Wheels = std::move(wheels);
  SetModuleInited(true);
}

void NEWCar2DEngineModuleBase::InitAI(Bodies wheels, int) {
  // Set before Init, which reaches onModuleEnable through onModuleInited and starts the routine
  // only if this is true.
  isAI = true;
  Init(std::move(wheels), nullptr);
}

void NEWCar2DEngineModuleBase::ChangeDifficult(int dif) {
  Drivetrain::ChangeDifficult(dif);
  IsConfigured = true;
}

void NEWCar2DEngineModuleBase::Break(bool onoff, Object*) {
  if (!moduleInited())
    return;
  for (PhysicsBody* wheel : Wheels)
    if (wheel)
      wheel->setFrozenAngle(onoff);
}

void NEWCar2DEngineModuleBase::Move(float direction) {
  if (working())
    turnWheels(direction);
}

void NEWCar2DEngineModuleBase::onModuleEnable() {
  if (isAI)
    restart(AIEngine());
}

Routine NEWCar2DEngineModuleBase::AIEngine() {
  // Applied once, so a restart does not apply the step again.
  if (!IsConfigured)
    ChangeDifficult(Difficult);
  while (moduleEnabled()) {
    // Torques add up until the next step, which under a pause would be a long time.
    if (world().time.delta() > 0)
      Move(float(Dir));
    co_await nextFrame();
  }
}

} // namespace rivet
