#include "vehicle/rules/Thruster.h"

#include "engine/core/Object.h"
#include "engine/physics/PhysicsBody.h"
#include "vehicle/rules/Difficulty.h"

namespace rivet {
namespace {

constexpr float kDegreesPerHour = 30;
constexpr float kHarderRestoreTime = 0.8f;

} // namespace

std::optional<bool> Thruster::BurnCycle::next(const StoreLimits& store, float fuel) {
  if (burning_ ? fuel > store.UsageValue : fuel >= store.MaxValue)
    return burning_ = true;
  if (fuel < store.UsageValue)
    return burning_ = false;
  return std::nullopt;
}

float Thruster::_angle() const { return Angle * kDegreesPerHour; }

Vec2 Thruster::heading() const {
  if (Body.empty() || !Body.front())
    return {};
  return rotated(Body.front()->object().pose().up(), -_angle());
}

void Thruster::push(Vec2 perUnitOfMass) const {
  for (PhysicsBody* body : Body) {
    if (body && _forceMode == Push::Force)
      body->addForce(perUnitOfMass * body->mass());
    else if (body)
      body->addImpulse(perUnitOfMass * body->mass());
  }
}

void Thruster::harden(StoreLimits& store, int step) {
  if (!isHarder(step))
    return;
  Power = raised(Power, step);
  store.MaxValue = raised(store.MaxValue, step);
  if (step == 1)
    store.UsageValue = std::min(store.UsageValue, store.MaxValue);
  if (store.Restore)
    store.RestoreTime *= kHarderRestoreTime;
}

} // namespace rivet
