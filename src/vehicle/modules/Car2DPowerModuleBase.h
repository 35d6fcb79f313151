#pragma once

#include "engine/core/Math.h"
#include "vehicle/modules/Car2DModuleBase.h"
#include "vehicle/modules/ModuleInterfaces.h"

namespace rivet {

/// The turbo: a fuel store, and a push on every body of the truck.
class Car2DPowerModuleBase : public Car2DModuleBase, public IPowerModule {
public:
  enum class Push { Force, Impulse };

  Push _forceMode = Push::Force;
  /// For each unit of mass.
  float Power = 0;
  /// The direction of the push as an hour on the truck's clock face: 3 is straight ahead.
  float Angle = 3;
  Barrel barrel;
  bool Enabled = false;
  /// The last state given to `UsePower` while enabled.
  bool isUsed = false;
  Bodies Body;
  bool Inited = false;
  int Difficult = 1;

  /// Fills the store.
  void Init(Bodies bodyes) override;
  /// From now on it burns the store down by itself whenever that is full.
  void InitAI(Bodies bodyes, int diff);
  /// A full store of that size.
  void UpdateModuleValue(float coefficient) override;
  void ChangeDifficult(int dif) override;
  /// True gives one push, and burns fuel until it is called with false.
  void UsePower(bool _isUse) override;
  virtual void UsePowerImmediately();
  /// By a percentage of the capacity.
  virtual void Increase(float cost) { barrel.Increase(cost); }

  Vec2 PowerDirection() const;

private:
  Routine AIPower();
};

} // namespace rivet
