/*
 * Hangs the wheels on the body through sprung hubs and turns the body on request. Both set-ups go
 * through mount, which builds or moves the hubs and then passes the settings on. Rotate only
 * stores a direction, and onStep applies it while the module works. Two routines run beside this:
 * Shake, started by Init, and AISuspension, which rights an opponent through Rotate.
 */
#include "vehicle/components/NEWCar2DSuspensionModuleBase.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsBody.h"

namespace rivet {
namespace {

constexpr float kSpringLength = 0.005f;
/// The sine of half the tilt, about 53.5 degrees, from which an opponent rights itself.
constexpr float kToppled = 0.45f;

} // namespace

void NEWCar2DSuspensionModuleBase::Init(PhysicsBody& body, Bodies wheels) {
  // UpdateSettings tunes the springs with MaxFriquency, so it must be set before mount.
  MaxFriquency = Frequency;
  mount(body, std::move(wheels), 1);
  // Shake has its own handle, so restart() does not end it and a second Init does not start
  // another.
  if (!shaking.running())
    shaking = start(Shake());
}

void NEWCar2DSuspensionModuleBase::InitAI(PhysicsBody& body, Bodies wheels, int dif) {
  isAI = true;
  mount(body, std::move(wheels), WheelsFriction);
  Difficult = dif;
  restart(AISuspension());
}

void NEWCar2DSuspensionModuleBase::mount(PhysicsBody& body, Bodies wheels, float friction) {
  Body = body;
  Wheels = std::move(wheels);
  AddHubs();
  // UpdateSettings returns at once unless the module is set up, so this comes before it.
  SetModuleInited(true);
  SetFrictionCoeficient(friction, kWheelBounciness);
  UpdateSettings();
}

void NEWCar2DSuspensionModuleBase::AddHubs() {
  // The list never shrinks: two wheels after four leave four hubs, of which the first two are
  // moved.
  Hubs.resize(std::max(Hubs.size(), Wheels.size()));
  for (std::size_t index = 0; index < Wheels.size(); ++index) {
    Handle<Object>& hub = Hubs[index];
    if (hub) {
      moveHub(*hub, *Wheels[index]);
    } else {
      hub = addHub(*Wheels[index]);
      // SpringMass is a total: 6 over two wheels gives each new hub 3.
      hub->get<PhysicsBody>()->setMass(SpringMass / float(Wheels.size()));
    }
    hub->get<SliderJoint>()->setLimits(JointLimits{-Distance, 0});
  }
}

void NEWCar2DSuspensionModuleBase::moveHub(Object& hub, PhysicsBody& wheel) const {
  // The hub moves first, because the joints are then tied at its new local position.
  hub.setPosition(wheel.object().position());
  hub.get<HingeJoint>()->retie(wheel, {});
  hub.get<SpringJoint>()->retie(*Body, hub.localPosition());
  hub.get<SliderJoint>()->retie(*Body, hub.localPosition());
}

void NEWCar2DSuspensionModuleBase::UpdateSettings() {
  if (!moduleInited() || !Body || !Body->object().active())
    return;
  for (SpringJoint* spring : Springs) {
    if (!spring || !spring->object().active())
      return FindSprings();
    spring->setTuning({.length = kSpringLength, .frequency = MaxFriquency, .damping = Damping});
  }
  for (PhysicsBody* wheel : Wheels)
    wheel->setMass(WheelMass / float(Wheels.size()));
  Body->setMass(BodyMass);
  SetFrictionCoeficient(WheelsFriction, kWheelBounciness);
}

void NEWCar2DSuspensionModuleBase::SetFrictionCoeficient(float _friction, float _bouncines) {
  const auto material = wheelMaterial(_friction, _bouncines);
  for (PhysicsBody* wheel : Wheels) {
    if (!wheel || !wheel->object().active())
      return;
    for (Collider* collider : wheel->object().findAllInChildren<Collider>(Search::All))
      collider->material = material;
  }
}

void NEWCar2DSuspensionModuleBase::ChangeDifficult(int dif) {
  Undercarriage::ChangeDifficult(dif);
  IsConfigured = true;
}

void NEWCar2DSuspensionModuleBase::onModuleEnable() {
  if (isAI)
    restart(AISuspension());
}

void NEWCar2DSuspensionModuleBase::onStep() {
  if (working() && direction != 0)
    SetRotationSpeed(direction * RotationAcceleration);
}

Routine NEWCar2DSuspensionModuleBase::Shake() {
  while (moduleInited()) {
    if (moduleEnabled())
      bobSprings();
    co_await nextStep();
  }
}

Routine NEWCar2DSuspensionModuleBase::AISuspension() {
  if (!IsConfigured)
    ChangeDifficult(Difficult);
  while (moduleEnabled() && Body) {
    const float tilt = std::sin(toRadians(signedAngle(Body->object().angle())) / 2);
    // At 90 degrees the tilt is about 0.71, so it turns with -1; at 40 degrees it is 0.34 and the
    // direction goes back to 0.
    Rotate(std::abs(tilt) > kToppled ? -glm::sign(tilt) : 0);
    co_await nextFrame();
  }
}

} // namespace rivet
