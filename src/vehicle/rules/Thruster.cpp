#include "vehicle/rules/Thruster.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBody.h"
#include "vehicle/rules/Difficulty.h"

namespace rivet {
namespace {

constexpr float kDegreesPerHour = 30;
constexpr float kHarderRestoreTime = 0.8f;
/// How far above where it left the ground a turbo may carry a truck: far higher than any jump, also one that the turbo
/// stretches while the driver leans, and low enough that a truck that takes off from the highest ground that a track
/// may have stays within the world.
constexpr float kTurboLeap = 100;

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

float Thruster::leapTop(float height) { return height + kTurboLeap; }

float Thruster::liftUnderCeiling(float lift) const {
  const float step = world().time.delta();
  const PhysicsBody* main = Body.empty() ? nullptr : Body.front().get();
  if (!ceiling || !main || lift <= 0 || step <= 0)
    return lift;
  const float gravity = -physicsRules().gravity.y * main->gravityScale();
  if (gravity <= 0)
    return lift;
  // The climb from which it would coast up to the ceiling and no further, and what the push may add to the climb in
  // this step to reach it: the pull of gravity over the step makes up the rest.
  const float room = std::max(*ceiling - main->object().position().y, 0.0f);
  const float gain = std::sqrt(2 * gravity * room) - main->velocity().y + gravity * step;
  const float perPush = _forceMode == Push::Force ? step : 1;
  return std::clamp(gain / perPush, 0.0f, lift);
}

void Thruster::push(Vec2 perUnitOfMass) const {
  perUnitOfMass.y = liftUnderCeiling(perUnitOfMass.y);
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
