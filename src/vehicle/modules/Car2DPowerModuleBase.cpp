/*
 * Both setups hand over the bodies and start the barrel; after that `UsePower` switches the
 * burning and gives the push. For an opponent, `AIPower` makes those calls itself for as long as
 * the first body exists.
 */
#include "vehicle/modules/Car2DPowerModuleBase.h"

#include "engine/core/Log.h"
#include "engine/physics/PhysicsBody.h"

namespace rivet {

void Car2DPowerModuleBase::Init(Bodies bodyes) {
  Body = std::move(bodyes);
  barrel.Value = barrel.MaxValue;
  Inited = true;
  barrel.Start();
}

void Car2DPowerModuleBase::InitAI(Bodies bodyes, int diff) {
  Body = std::move(bodyes);
  barrel.Start();
  Difficult = diff;
  Inited = true;
  StartCourotine(AIPower());
}

void Car2DPowerModuleBase::UpdateModuleValue(float coefficient) { barrel.Value = barrel.MaxValue = coefficient; }

void Car2DPowerModuleBase::UsePower(bool _isUse) {
  if (!Enabled || !Inited)
    return;
  isUsed = _isUse;
  barrel.Use(_isUse);
  if (!_isUse)
    return;
  if (Body.empty())
    logWarning("Car2DPowerModuleBase no rigidBody!");
  else if (std::abs(barrel.Value) < kLastDrop)
    barrel.Value = 0;
  else
    UsePowerImmediately();
}

Routine Car2DPowerModuleBase::AIPower() {
  ChangeDifficult(Difficult);
  BurnCycle cycle;
  while (!Body.empty() && Body.front()) {
    // The optional is tested, not the bool in it: an answer of false still reaches `UsePower` and
    // ends the burn, while no answer leaves things as they are.
    if (const auto burn = cycle.next(barrel, barrel.Value))
      UsePower(*burn);
    co_await nextStep();
  }
}

} // namespace rivet
