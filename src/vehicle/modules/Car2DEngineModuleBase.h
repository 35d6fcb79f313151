#pragma once

#include "vehicle/modules/Car2DModuleBase.h"
#include "vehicle/rules/Drivetrain.h"

namespace rivet {

/// The engine of a racing truck.
class Car2DEngineModuleBase : public Car2DModuleBase, public Drivetrain {
public:
  bool Enabled = false;
  bool Inited = false;
  Handle<Object> car;

  void Init(Bodies wheels, Object* Car) override;
  /// From now on it drives forward by itself while enabled. It applies `Difficult`, whatever `diff` is.
  void InitAI(Bodies wheels, int diff);
  /// Holds the truck where it is horizontally, or frees it. `cars` is taken only if it has no truck yet.
  void Break(bool onoff, Object* cars = nullptr) override;
  /// Positive is to the right. It acts for one step.
  void Move(float direction) override;

private:
  Routine AIEngine();
};

} // namespace rivet
