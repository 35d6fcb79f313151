#pragma once

#include "vehicle/components/Barrel.h"
#include "vehicle/components/NEWCar2DModuleBase.h"
#include "vehicle/rules/Thruster.h"

namespace rivet {

class NEWIPowerModule {
public:
  virtual ~NEWIPowerModule() = default;
  virtual void Init(Bodies body, Action callback) = 0;
  virtual void UpdateModuleValue(float coefficient) = 0;
  virtual void ChangeDifficult(int dif) = 0;
  virtual void UsePower(bool _isUse) = 0;
};

/// The turbo as a component. Its `Power` and its fuel use are by the second.
class NEWCar2DPowerModuleBase : public NEWCar2DModuleBase, public Thruster, public NEWIPowerModule {
public:
  /// -1 turns the push round.
  int Dir = 1;
  /// The difficulty step has been applied.
  bool IsConfigured = false;
  bool isAI = false;

  Barrel& _Barrel() { return storeIn(_barrel); }

  /// `callback` hears of every change of the fuel. The store is left as it is.
  void Init(Bodies bodyes, Action callback) override;
  /// From now on it burns the store down by itself whenever that is full.
  void InitAI(Bodies bodyes, Action callback, int diff);
  /// A full store of a hundred times that size.
  void UpdateModuleValue(float coefficient) override { _Barrel().resize(coefficient * 100); }
  void ChangeDifficult(int dif) override;
  /// Only this looks at the fuel and at the module's switch: call it in every frame, or a turbo left on pushes for
  /// ever.
  void UsePower(bool _isUse) override;
  /// One frame's push.
  virtual void UsePowerImmediately();
  /// By a percentage of the capacity.
  virtual void Increase(float cost) { _Barrel().Increase(cost); }

  Vec2 PowerDirection() const { return heading() * float(Dir); }

private:
  void onModuleEnable() override;
  void onModuleInited() override {}
  void onUpdate() override;
  Routine AIPower();

  Handle<Barrel> _barrel;
};

} // namespace rivet
