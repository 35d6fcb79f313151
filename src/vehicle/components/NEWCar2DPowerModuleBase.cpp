/*
 * Splits the turbo in two: UsePower decides whether it burns, and onUpdate pushes and tells the
 * store to drain while isUsed holds. For an opponent, AIPower makes the calls to UsePower. That
 * routine ends when the module goes off and is restarted when it comes on.
 */
#include "vehicle/components/NEWCar2DPowerModuleBase.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace rivet {

void NEWCar2DPowerModuleBase::Init(Bodies bodyes, Action callback) {
  Body = std::move(bodyes);
  _Barrel().callback = std::move(callback);
  SetModuleInited(true);
}

void NEWCar2DPowerModuleBase::InitAI(Bodies bodyes, Action callback, int diff) {
  isAI = true;
  Difficult = diff;
  Init(std::move(bodyes), std::move(callback));
  restart(AIPower());
}

void NEWCar2DPowerModuleBase::ChangeDifficult(int dif) {
  harden(_Barrel(), dif);
  IsConfigured = true;
}

void NEWCar2DPowerModuleBase::UsePower(bool _isUse) {
  if (!working())
    return;
  isUsed = false;
  if (!_isUse)
    return;
  // A remnant below kLastDrop is set to exactly 0, the value that AIPower tests for.
  if (Body.empty())
    logError("NEWCar2DPowerModuleBase no rigidBody!");
  else if (std::abs(_Barrel().Value()) < kLastDrop)
    _Barrel().SetValue(0);
  else
    isUsed = true;
}

// A Power of 500 over a frame of 0.02 seconds pushes with 10.
void NEWCar2DPowerModuleBase::UsePowerImmediately() { push(PowerDirection() * Power * world().time.delta()); }

void NEWCar2DPowerModuleBase::onModuleEnable() {
  if (isAI)
    restart(AIPower());
}

void NEWCar2DPowerModuleBase::onUpdate() {
  if (isUsed)
    UsePowerImmediately();
  // A bool picks the overload that sets isUse; the store then loses fuel in its own onUpdate.
  _Barrel().Use(isUsed);
}

Routine NEWCar2DPowerModuleBase::AIPower() {
  if (!IsConfigured)
    ChangeDifficult(Difficult);
  BurnCycle cycle;
  while (moduleEnabled()) {
    if (const float fuel = _Barrel().Value(); fuel != 0)
      if (const auto burn = cycle.next(_Barrel(), fuel))
        UsePower(*burn);
    co_await nextStep();
  }
}

} // namespace rivet
