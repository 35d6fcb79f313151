/*
 * Finds a truck's parts and keeps its wheels, grip and speed up to date. Wheel contacts arrive
 * through the handlers that addWheelRecords registers and are stored in the wheel's record;
 * updateWheels then ages that contact and derives grip and blur from the current speeds. The wheel
 * bodies, the full body list and the pilot are looked up once and kept.
 */
#include "vehicle/Truck.h"

#include "app/Layers.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "vehicle/ContactReporters.h"
#include "vehicle/TruckAnatomy.h"

namespace rivet {
namespace {

// updateWheels takes one off at each call, so after the last contact onGround holds through two
// calls and ends with the third. This bridges short gaps between contacts.
constexpr int kGroundFrames = 3;
/// The wheel speeds from which blur stages 1 and 2 show.
constexpr float kBlurSpeed = 1200;
constexpr float kHeavyBlurSpeed = 1900;

} // namespace

float Truck::Wheel::AngularVel() const { return std::abs(_wheel->spin()); }

void Truck::Wheel::SetPoint(const Contact& coll, bool) {
  const bool ground = coll.otherObject.layer == layers::kGround || coll.otherObject.tag == tags::kGround;
  Point = ground ? coll.points.front() : Vec2{};
  if (ground)
    CollNum = kGroundFrames;
}

void Truck::SetEnabled(bool enabled) {
  _enabled = enabled;
  WeaponModule.Enabled = turbo().Enabled = HealthModule.Enabled = enabled;
  EngineModule.Enabled = SuspensionModule.Enabled = enabled;
}

const Bodies& Truck::WheelsRigitbodies() {
  // The list is kept, so wheels thrown off later remain in it, whereas WheelsTransforms searches
  // the tree afresh.
  if (wheelsrigitbodyes.empty())
    wheelsrigitbodyes = wheelBodiesOf(object());
  return wheelsrigitbodyes;
}

Objects Truck::WheelsTransforms() const { return wheelsOf(object()); }

Objects Truck::BodyObjects() {
  Objects parts;
  if (SpriteRenderer* sprite = bodySprite())
    parts.push_back(sprite->object());
  if (auto* polygon = object().findInChildren<PolygonCollider>())
    parts.push_back(polygon->object());
  return parts;
}

Bodies Truck::BodyRegitBodyes() const { return bodiesOf(object()); }

Rect Truck::drawnBounds() {
  // Starts as a point at the root, so a truck without parts still yields a box at its own
  // position.
  Rect box = Rect::around(object().position(), {});
  for (Object* part : BodyObjects())
    box = box.united(boundsOfTree(*part));
  for (Object* wheel : WheelsTransforms())
    box = box.united(boundsOfTree(*wheel));
  return box;
}

Object* Truck::Player() {
  if (!player)
    player = object().child("Player");
  return player;
}

void Truck::shove(Vec2 impulse) {
  const Bodies parts = BodyRegitBodyes();
  float mass = 0;
  for (const PhysicsBody* part : parts)
    mass += part->mass();
  // Shares in proportion to mass give every body the same change of speed: an impulse of 80 on
  // masses 60 and 20 splits into 60 and 20, and both gain 1.
  for (PhysicsBody* part : parts)
    part->addImpulse(impulse * (part->mass() / mass));
}

PhysicsBody& Truck::body() const { return *object().get<PhysicsBody>(); }

Object& Truck::FindTurbo() {
  if (Object* point = object().child("turboTransform"))
    return *point;
  Object& point = object().addChild("turboTransform");
  // A point made here sits at the top of the rear wheel, one radius above its centre.
  if (const Object* wheel = object().child("RearWheel"))
    point.setPosition(wheel->position() + Vec2{0, wheel->get<CircleCollider>()->radius()});
  return point;
}

void Truck::addWheelRecords() {
  for (PhysicsBody* wheel : WheelsRigitbodies()) {
    Object& part = wheel->object();
    const auto& material = part.get<Collider>()->material;
    // The handler keeps an index and not a reference, since push_back may move the records. The
    // size before the push is the index that this wheel's record gets.
    part.get<WheelComponent>()->WheelCollisEvent.add(
        this, [this, index = Wheels.size()](const Contact& contact, bool isWheel) {
          Wheels[index].SetPoint(contact, isWheel);
        });
    Wheels.push_back({._wheel = wheel,
                      .material = material,
                      ._sprite = part.get<SpriteRenderer>(),
                      .MaxFriction = material->friction});
  }
}

void Truck::updateWheels() {
  for (Wheel& wheel : Wheels) {
    // The count runs on below zero in the air; onGround only asks whether it is positive.
    --wheel.CollNum;
    // Grip comes with wheel speed, so that a truck pulls away with spinning wheels.
    if (EngineModule.MaxSpeed > 0)
      wheel.material->friction = wheel.MaxFriction * EngineModule.Speed / EngineModule.MaxSpeed;
    const float speed = wheel.AngularVel();
    wheel.WheelSpeedType = speed >= kHeavyBlurSpeed ? 2 : speed >= kBlurSpeed ? 1 : 0;
  }
}

void Truck::limitSpeed() {
  if (allBodies.empty())
    allBodies = BodyRegitBodyes();
  currentVelocity = body().velocity();
  if (std::abs(currentVelocity.x) <= maxVelocityX)
    return;
  // The limit is scaled by the part's direction and the vertical speed is kept: (80, 0) becomes
  // (70, 0), while (80, 60) has a direction of 0.8 and becomes (56, 60).
  for (PhysicsBody* part : allBodies)
    part->setVelocity({normalizedOrZero(part->velocity()).x * maxVelocityX, part->velocity().y});
}

} // namespace rivet
