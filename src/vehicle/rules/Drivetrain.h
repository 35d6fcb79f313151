#pragma once

#include "vehicle/modules/ModuleInterfaces.h"

namespace rivet {

/// What both kinds of engine module share. Speeds are those of a wheel, in degrees a second.
class Drivetrain : public IEngineModule {
public:
  /// Of the first wheel, at the last `Move`.
  float Speed = 0;
  float MaxSpeed = 0;
  float Torque = 0;
  Bodies Wheels;
  int Difficult = 1;

  void UpdateModuleValue(float coefficient) override { MaxSpeed = coefficient; }
  void ChangeDifficult(int dif) override;

protected:
  /// For one step, and only those wheels that are not yet at `MaxSpeed` that way. Positive is to the right.
  void turnWheels(float direction);
};

} // namespace rivet
