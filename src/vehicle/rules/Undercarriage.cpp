/*
 * Hangs wheels on sprung hubs, reads and sets the body's spin, and shakes the springs by moving
 * their anchors.
 */
#include "vehicle/rules/Undercarriage.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsBody.h"
#include "vehicle/rules/Difficulty.h"

namespace rivet {
namespace {

constexpr float kLowestBob = 0.15f;
constexpr float kHighestBob = 0.3f;
constexpr float kBobStep = 0.015f;

} // namespace

void Undercarriage::ChangeDifficult(int dif) { RotationAcceleration = raised(RotationAcceleration, dif); }

float Undercarriage::RotationSpeed() const { return Body ? Body->spin() : 0; }

void Undercarriage::SetRotationSpeed(float degreesPerSecond) {
  if (Body)
    Body->setSpin(degreesPerSecond);
}

// Needs Body to be set. The list is replaced, not extended, and the new springs then get their
// settings.
void Undercarriage::FindSprings() {
  const auto found = Body->object().findAllInChildren<SpringJoint>();
  Springs.assign(found.begin(), found.end());
  UpdateSettings();
}

// The two tests run in turn, so a spring that has reached dist turns and drops in the same call:
// with dist at 0.2, 0.195 rises to 0.21, and the next call brings it back to 0.195. The direction
// is shared, so one spring's turn also turns those after it.
void Undercarriage::bob(SpringJoint& spring) {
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

void Undercarriage::bobSprings() {
  dist = world().random.between(kLowestBob, kHighestBob);
  for (SpringJoint* spring : Springs)
    if (spring)
      bob(*spring);
}

std::shared_ptr<SurfaceMaterial> Undercarriage::wheelMaterial(float friction, float bounciness) {
  return std::make_shared<SurfaceMaterial>(SurfaceMaterial{friction, bounciness, "InstanceWheelMaterilal"});
}

Object& Undercarriage::addHub(PhysicsBody& wheel) {
  // The wheel's place in the body's own frame serves as the hub's position and as the body-side
  // anchor of both joints.
  const Vec2 rest = Body->object().pose().toLocal(wheel.object().position());
  Object& hub = Body->object().addChild("Hub", rest);
  hub.add<PhysicsBody>();
  Springs.push_back(hub.add<SpringJoint>(Body, Vec2{}, rest));
  hub.add<SliderJoint>(Body, 90, Vec2{}, rest);
  hub.add<HingeJoint>(&wheel, Vec2{}, Vec2{});
  return hub;
}

} // namespace rivet
