#pragma once

#include "vehicle/components/NEWCar2DModuleBase.h"
#include "vehicle/rules/Drivetrain.h"

namespace rivet {

/// The engine as a component.
class NEWCar2DEngineModuleBase : public NEWCar2DModuleBase, public Drivetrain {
public:
  /// The difficulty step has been applied.
  bool IsConfigured = false;
  bool isAI = false;
  /// Which way an opponent drives.
  int Dir = 1;

  void Init(Bodies wheels, Object* Car) override;
  /// From now on it drives by itself while switched on. It applies `Difficult`, whatever `diff` is.
  void InitAI(Bodies wheels, int diff);
  void ChangeDifficult(int dif) override;
  /// Locks the wheels, or frees them. The truck can still slide.
  void Break(bool onoff, Object* cars = nullptr) override;
  /// Positive is to the right. It acts for one step.
  void Move(float direction) override;

private:
  void onModuleEnable() override;
  void onModuleInited() override { onModuleEnable(); }
  Routine AIEngine();
};

} // namespace rivet
