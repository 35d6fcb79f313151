#pragma once

#include "vehicle/modules/Car2DModuleBase.h"
#include "vehicle/rules/Thruster.h"

namespace rivet {

/// The turbo of a racing truck. It pushes, and burns `UsageValue`, once a frame.
class Car2DPowerModuleBase : public Car2DModuleBase, public Thruster, public IPowerModule {
public:
  Barrel barrel;
  bool Enabled = false;
  bool Inited = false;

  /// Fills the store.
  void Init(Bodies bodyes) override;
  /// From now on it burns the store down by itself whenever that is full.
  void InitAI(Bodies bodyes, int diff);
  /// A full store of that size.
  void UpdateModuleValue(float coefficient) override;
  void ChangeDifficult(int dif) override { harden(barrel, dif); }
  /// True gives one push, and burns fuel until it is called with false.
  void UsePower(bool _isUse) override;
  virtual void UsePowerImmediately() { push(PowerDirection() * Power); }
  /// By a percentage of the capacity.
  virtual void Increase(float cost) { barrel.Increase(cost); }

  Vec2 PowerDirection() const { return heading(); }

private:
  Routine AIPower();
};

} // namespace rivet
