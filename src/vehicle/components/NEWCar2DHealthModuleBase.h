#pragma once

#include "vehicle/components/Barrel.h"
#include "vehicle/components/NEWCar2DModuleBase.h"

namespace rivet {

using HealthDisplay = std::function<void(float percent)>;

class NEWIHealthModule {
public:
  virtual ~NEWIHealthModule() = default;
  virtual void Init(HealthDisplay _action, Action callback) = 0;
  virtual void UpdateModuleValue(float hpsetings) = 0;
  virtual void IncreaseHealth(float addhealth) = 0;
  virtual void ChangeHealth(float dmg) = 0;
};

/// One pool of hit points, as a component. Nothing dies here: the listeners decide what 0 means.
class NEWCar2DHealthModuleBase : public NEWCar2DModuleBase, public NEWIHealthModule {
public:
  HealthDisplay DetailDamage;
  /// The hit points that `Init` gives.
  float BaseValue = 100;

  Barrel& _Barrel() { return storeIn(_barrel); }

  /// `callback` hears of every change of the store.
  void Init(HealthDisplay _action, Action callback) override;
  /// Full health of that size.
  void UpdateModuleValue(float hpsetings) override;
  /// By a percentage of the capacity.
  void IncreaseHealth(float addhealth) override { ChangeHealth(_Barrel().share(addhealth)); }
  /// A negative change hurts.
  void ChangeHealth(float dmg) override;
  virtual void OnHealthChange();

private:
  void onModuleEnable() override { ChangeHealth(0); }
  void onModuleInited() override {}

  Handle<Barrel> _barrel;
};

} // namespace rivet
