#include "vehicle/rules/Drivetrain.h"

#include "engine/physics/PhysicsBody.h"
#include "vehicle/rules/Difficulty.h"

namespace rivet {
namespace {

/// Negative, since a wheel that rolls to the right turns clockwise.
constexpr float kTorqueScale = -100;

} // namespace

void Drivetrain::ChangeDifficult(int dif) {
  MaxSpeed = raised(MaxSpeed, dif);
  Torque = raised(Torque, dif);
}

void Drivetrain::turnWheels(float direction) {
  if (Wheels.empty())
    return;
  Speed = std::abs(Wheels.front()->spin());
  for (PhysicsBody* wheel : Wheels)
    if (wheel && (direction < 0 ? wheel->spin() < MaxSpeed : wheel->spin() > -MaxSpeed))
      wheel->addTorque(Torque * direction * kTorqueScale);
}

} // namespace rivet
