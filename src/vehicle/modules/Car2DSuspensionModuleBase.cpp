#include "vehicle/modules/Car2DSuspensionModuleBase.h"

#include "engine/core/Scenes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsBody.h"

namespace rivet {
namespace {

constexpr std::string_view kSceneWithoutShake = "ShopNew 2";
constexpr float kSpringLength = 0.001f;
constexpr float kLowestBob = 0.15f;
constexpr float kHighestBob = 0.3f;
constexpr float kBobStep = 0.015f;

float xOf(const Handle<PhysicsBody>& body) { return body->object().position().x; }

} // namespace

void Car2DSuspensionModuleBase::Init(PhysicsBody& body, Bodies wheels) {
  MaxFriquency = Frequency;
  mount(body, std::move(wheels));
  if (scenes().mainName() != kSceneWithoutShake)
    StartCourotine(Shake());
}

void Car2DSuspensionModuleBase::InitAI(PhysicsBody& body, Bodies wheels, int dif) {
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
  AddHubs(Wheels, body.object());
  Inited = true;
  SetFrictionCoeficient(WheelsFriction, kWheelBounciness);
  UpdateSettings();
}

void Car2DSuspensionModuleBase::AddHubs(const Bodies& wheels, Object& body) {
  for (PhysicsBody* wheel : wheels) {
    const Vec2 rest = body.pose().toLocal(wheel->object().position());
    Object& hub = body.addChild("Hub", rest);
    hub.add<PhysicsBody>();
    Springs.push_back(hub.add<SpringJoint>(Body, Vec2{}, rest));
    hub.add<SliderJoint>(Body, 90, Vec2{}, rest).setLimits(JointLimits{-Distance / 2, Distance / 2});
    hub.add<HingeJoint>(wheel, Vec2{}, Vec2{});
  }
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

void Car2DSuspensionModuleBase::FindSprings() {
  const auto found = Body->object().findAllInChildren<SpringJoint>();
  Springs.assign(found.begin(), found.end());
  UpdateSettings();
}

void Car2DSuspensionModuleBase::SetFrictionCoeficient(float _friction, float _bouncines) {
  const auto material =
      std::make_shared<SurfaceMaterial>(SurfaceMaterial{_friction, _bouncines, "InstanceWheelMaterilal"});
  for (PhysicsBody* wheel : Wheels)
    wheel->object().get<Collider>()->material = material;
}

void Car2DSuspensionModuleBase::ChangeDifficult(int dif) { RotationAcceleration = raised(RotationAcceleration, dif); }

void Car2DSuspensionModuleBase::Rotate(float direction) {
  if (Inited && Enabled)
    SetRotationSpeed(RotationAcceleration * direction);
}

float Car2DSuspensionModuleBase::RotationSpeed() const { return Body ? Body->spin() : 0; }

void Car2DSuspensionModuleBase::SetRotationSpeed(float degreesPerSecond) {
  if (Body)
    Body->setSpin(degreesPerSecond);
}

Routine Car2DSuspensionModuleBase::Shake() {
  while (Inited && Body) {
    if (isShake) {
      dist = Randomize(kLowestBob, kHighestBob);
      for (SpringJoint* spring : Springs)
        if (spring)
          bob(*spring);
    }
    co_await nextStep();
  }
}

void Car2DSuspensionModuleBase::bob(SpringJoint& spring) {
  float height = spring.anchor().y;
  if (up && height < dist)
    height += kBobStep;
  else
    up = false;
  if (!up && height > 0)
    height -= kBobStep;
  else
    up = true;
  spring.setAnchor({0, height});
}

Routine Car2DSuspensionModuleBase::AISuspension() {
  ChangeDifficult(Difficult);
  while (Inited && Body) {
    const bool toppled = rearwheel && frontwheel && wheelSpread() < StartDistance / 2;
    Rotate(toppled ? -1 : 0);
    co_await nextStep();
  }
}

float Car2DSuspensionModuleBase::wheelSpread() const { return xOf(frontwheel) - xOf(rearwheel); }

} // namespace rivet
