/*
 * Mounts the body on sliding wheel hubs and springs, then keeps a routine running on it. Both
 * setups go through `mount`, which limits the hubs and passes friction, masses and spring values
 * on. `Init` then starts `Shake`, except in one scene, and `InitAI` starts `AISuspension`, which
 * turns the body through `Rotate`. Either routine ends once the body is gone.
 */
#include "vehicle/modules/Car2DSuspensionModuleBase.h"

#include "engine/core/Scenes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsBody.h"

namespace rivet {
namespace {

constexpr std::string_view kSceneWithoutShake = "ShopNew 2";
constexpr float kSpringLength = 0.001f;

float xOf(const Handle<PhysicsBody>& body) { return body->object().position().x; }

} // namespace

void Car2DSuspensionModuleBase::Init(PhysicsBody& body, Bodies wheels) {
  MaxFriquency = Frequency;
  mount(body, std::move(wheels));
  if (scenes().mainName() != kSceneWithoutShake)
    StartCourotine(Shake());
}

void Car2DSuspensionModuleBase::InitAI(PhysicsBody& body, Bodies wheels, int dif) {
  // The wheels are told apart by x alone, so the truck must face right at this moment, and the
  // list must not be empty, since the result is dereferenced.
  rearwheel = *std::ranges::min_element(wheels, {}, xOf);
  frontwheel = *std::ranges::max_element(wheels, {}, xOf);
  StartDistance = wheelSpread();
  mount(body, std::move(wheels));
  Difficult = dif;
  StartCourotine(AISuspension());
}

void Car2DSuspensionModuleBase::mount(PhysicsBody& body, Bodies wheels) {
  Body = body;
  Wheels = std::move(wheels);
  AddHubs(Wheels);
  // Set before the last call, since `UpdateSettings` returns at once while this is false.
  Inited = true;
  SetFrictionCoeficient(WheelsFriction, kWheelBounciness);
  UpdateSettings();
}

void Car2DSuspensionModuleBase::AddHubs(const Bodies& wheels) {
  for (PhysicsBody* wheel : wheels)
    addHub(*wheel).get<SliderJoint>()->setLimits(JointLimits{-Distance / 2, Distance / 2});
}

void Car2DSuspensionModuleBase::UpdateSettings() {
  if (!Inited || !Body || !Body->object().active())
    return;
  for (SpringJoint* spring : Springs) {
    if (!spring || !spring->object().active())
      return FindSprings();
    spring->object().get<PhysicsBody>()->setMass(SpringMass);
    spring->setTuning({.length = kSpringLength, .frequency = MaxFriquency, .damping = Damping});
  }
  for (PhysicsBody* wheel : Wheels)
    wheel->setMass(WheelMass);
  Body->setMass(BodyMass);
}

void Car2DSuspensionModuleBase::SetFrictionCoeficient(float _friction, float _bouncines) {
  const auto material = wheelMaterial(_friction, _bouncines);
  for (PhysicsBody* wheel : Wheels)
    wheel->object().get<Collider>()->material = material;
}

void Car2DSuspensionModuleBase::Rotate(float direction) {
  if (Inited && Enabled)
    SetRotationSpeed(RotationAcceleration * direction);
}

Routine Car2DSuspensionModuleBase::Shake() {
  while (Inited && Body) {
    if (isShake)
      bobSprings();
    co_await nextStep();
  }
}

Routine Car2DSuspensionModuleBase::AISuspension() {
  ChangeDifficult(Difficult);
  while (Inited && Body) {
    // The spread is signed: a truck that starts with 3 between its wheels falls below 1.5 when
    // tilted past 60 degrees, and reads -3 on its back. It is then turned clockwise; otherwise the
    // 0 stops its spin.
    const bool toppled = rearwheel && frontwheel && wheelSpread() < StartDistance / 2;
    Rotate(toppled ? -1 : 0);
    co_await nextStep();
  }
}

float Car2DSuspensionModuleBase::wheelSpread() const { return xOf(frontwheel) - xOf(rearwheel); }

} // namespace rivet
