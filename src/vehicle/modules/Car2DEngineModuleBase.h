#pragma once

#include "vehicle/modules/Car2DModuleBase.h"
#include "vehicle/modules/ModuleInterfaces.h"

namespace rivet {

/// Drives the wheels. Speeds are those of a wheel, in degrees a second.
class Car2DEngineModuleBase : public Car2DModuleBase, public IEngineModule {
public:
  /// Of the first wheel, at the last `Move`.
  float Speed = 0;
  float MaxSpeed = 0;
  float Torque = 0;
  bool Enabled = false;
  bool Inited = false;
  Bodies Wheels;
  Handle<Object> car;
  int Difficult = 1;

  void Init(Bodies wheels, Object* Car) override;
  /// From now on it drives forward by itself while enabled. It applies `Difficult`, whatever `diff` is.
  void InitAI(Bodies wheels, int diff);
  void UpdateModuleValue(float coefficient) override { MaxSpeed = coefficient; }
  void ChangeDifficult(int dif) override;
  /// Holds the truck where it is horizontally, or frees it. `cars` is taken only if it has no truck yet.
  void Break(bool onoff, Object* cars = nullptr) override;
  /// Positive is to the right. It acts for one step.
  void Move(float direction) override;

private:
  Routine AIEngine();
};

} // namespace rivet
