#include "vehicle/layout/RunningGear.h"

#include "app/Layers.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "race/effects/WheelDust.h"
#include "vehicle/ContactReporters.h"
#include "vehicle/RivalParts.h"
#include "vehicle/layout/TruckLook.h"

namespace rivet {
namespace {

/// Low, so that a truck climbs without tipping. Compact, because steering cancels the body's own spin in every frame:
/// the less of the turning the body holds, the sooner a truck that lands on one wheel comes down on both.
constexpr MassSpread kBodyMassSpread{.centre = {0, -0.2f}, .radius = 1.15f};
/// Rolling resistance: it takes back the turbo's extra speed in two or three seconds, and stops a truck after the
/// finish.
constexpr float kWheelDrag = 1.2f;

template <class Shape, class... Args> void addMarker(Object& part, Layer layer, Args... shape) {
  Object& marker = part.addChild(std::string(layer.name()) + "Marker");
  marker.layer = layer;
  marker.add<Shape>(shape...).setTrigger();
}

Rect boxRound(std::span<const Vec2> corners) {
  Rect box{corners.front(), corners.front()};
  for (Vec2 corner : corners)
    box = box.united({corner, corner});
  return box;
}

} // namespace

void addRunningGear(Object& root, const TruckParts& parts, const TruckLook& look, TruckSide side) {
  const bool player = side == TruckSide::Player;
  root.tag = player ? tags::kCarMain : tags::kCarEnemy;
  root.add<PhysicsBody>().setMassSpread(kBodyMassSpread);
  const Rect outline = boxRound(look.collider);
  addMarker<BoxCollider>(root, layers::kCar, outline.size(), outline.centre());

  for (Object* part : {&parts.body, &parts.front, &parts.rearWheel, &parts.frontWheel}) {
    part->tag = player ? tags::kCarMainChild : tags::kCarEnemy;
    part->layer = player ? layers::kMainCar : layers::kEnemyCar;
  }
  if (!player)
    for (Object* tagged : {&root, &parts.body, &parts.front, &parts.rearWheel, &parts.frontWheel})
      service<RivalParts>().add(*tagged);
  // Each damageable part's picture carries its own share of the outline, so that it takes its own knocks. Both are on
  // the main body, whose mass and spread are set apart from them.
  const auto bodyMaterial = std::make_shared<SurfaceMaterial>(SurfaceMaterial{.friction = kBodyFriction});
  parts.body.add<PolygonCollider>(look.bodyCollider).material = bodyMaterial;
  parts.front.add<PolygonCollider>(look.frontCollider).material = bodyMaterial;
  for (Object* wheel : {&parts.rearWheel, &parts.frontWheel}) {
    wheel->add<PhysicsBody>().setDrag(0, kWheelDrag);
    wheel->add<CircleCollider>(look.wheels.radius);
    wheel->add<WheelComponent>();
    wheel->add<WheelDust>();
    for (Layer layer : {layers::kWheel, layers::kWheels})
      addMarker<CircleCollider>(*wheel, layer, look.wheels.radius);
  }
}

} // namespace rivet
