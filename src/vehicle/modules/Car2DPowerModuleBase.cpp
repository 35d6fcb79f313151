#include "vehicle/modules/Car2DPowerModuleBase.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsBody.h"

namespace rivet {
namespace {

constexpr float kLastDrop = 0.05f;
constexpr float kDegreesPerHour = 30;
constexpr float kHarderRestoreTime = 0.8f;

} // namespace

void Car2DPowerModuleBase::Init(Bodies bodyes) {
  Body = std::move(bodyes);
  barrel.Value = barrel.MaxValue;
  Inited = true;
  barrel.Start();
}

void Car2DPowerModuleBase::InitAI(Bodies bodyes, int diff) {
  Body = std::move(bodyes);
  barrel.Start();
  Difficult = diff;
  Inited = true;
  StartCourotine(AIPower());
}

void Car2DPowerModuleBase::UpdateModuleValue(float coefficient) { barrel.Value = barrel.MaxValue = coefficient; }

void Car2DPowerModuleBase::ChangeDifficult(int dif) {
  if (dif != 1 && dif != 2)
    return;
  Power = raised(Power, dif);
  barrel.MaxValue = raised(barrel.MaxValue, dif);
  if (dif == 1)
    barrel.UsageValue = std::min(barrel.UsageValue, barrel.MaxValue);
  if (barrel.Restore)
    barrel.RestoreTime *= kHarderRestoreTime;
}

void Car2DPowerModuleBase::UsePower(bool _isUse) {
  if (!Enabled || !Inited)
    return;
  isUsed = _isUse;
  barrel.Use(_isUse);
  if (!_isUse)
    return;
  if (Body.empty())
    logWarning("Car2DPowerModuleBase no rigidBody!");
  else if (std::abs(barrel.Value) < kLastDrop)
    barrel.Value = 0;
  else
    UsePowerImmediately();
}

void Car2DPowerModuleBase::UsePowerImmediately() {
  const Vec2 push = PowerDirection() * Power;
  for (PhysicsBody* body : Body) {
    if (body && _forceMode == Push::Force)
      body->addForce(push * body->mass());
    else if (body)
      body->addImpulse(push * body->mass());
  }
}

Vec2 Car2DPowerModuleBase::PowerDirection() const {
  if (Body.empty() || !Body.front())
    return {};
  return rotated(Body.front()->object().pose().up(), -Angle * kDegreesPerHour);
}

Routine Car2DPowerModuleBase::AIPower() {
  ChangeDifficult(Difficult);
  bool burning = false;
  while (!Body.empty() && Body.front()) {
    if (!burning && barrel.Value >= barrel.MaxValue) {
      burning = true;
      UsePower(true);
    } else if (burning && barrel.Value > barrel.UsageValue) {
      UsePower(true);
    } else if (barrel.Value < barrel.UsageValue) {
      burning = false;
      UsePower(false);
    }
    co_await nextStep();
  }
}

} // namespace rivet
