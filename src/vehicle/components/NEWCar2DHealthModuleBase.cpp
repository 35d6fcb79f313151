/*
 * Applies changes to the store, reports the percentage left to DetailDamage, then lets
 * OnHealthChange take a remnant down to 0.
 */
#include "vehicle/components/NEWCar2DHealthModuleBase.h"

#include "engine/core/Math.h"
#include "vehicle/modules/ModuleInterfaces.h"

namespace rivet {

void NEWCar2DHealthModuleBase::Init(HealthDisplay _action, Action callback) {
  DetailDamage = std::move(_action);
  // Set before resize, so the callback hears the first filling.
  _Barrel().callback = std::move(callback);
  _Barrel().resize(BaseValue);
  SetModuleInited(true);
}

void NEWCar2DHealthModuleBase::UpdateModuleValue(float hpsetings) {
  _Barrel().resize(hpsetings);
  OnHealthChange();
}

void NEWCar2DHealthModuleBase::ChangeHealth(float dmg) {
  if (!working())
    return;
  Barrel& health = _Barrel();
  // With 50 of 80 left, a dmg of -10 leaves 40, shown as 50 percent.
  health.SetValue(health.clamped(health.Value() + dmg));
  if (DetailDamage)
    DetailDamage(inverseLerp(0, health.MaxValue, health.Value()) * 100);
  OnHealthChange();
}

void NEWCar2DHealthModuleBase::OnHealthChange() {
  if (moduleEnabled() && _Barrel().Value() < kDeadBelow)
    _Barrel().SetValue(0);
}

} // namespace rivet
