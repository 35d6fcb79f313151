#include "app/Layers.h"
#include "engine/core/Catalogue.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/Particles.h"
#include "engine/render/SpriteRenderer.h"
#include "race/effects/WheelDust.h"
#include "race/props/RamTrigger.h"
#include "vehicle/Car2DAIController.h"
#include "vehicle/Car2DController.h"
#include "vehicle/ContactReporters.h"
#include "vehicle/layout/OpponentTuning.h"
#include "vehicle/layout/TruckDressing.h"
#include "vehicle/layout/TruckLook.h"
#include "vehicle/rockets/RocketScript.h"

namespace rivet {
namespace {

/// Low, so that a truck climbs without tipping. Compact, because steering cancels the body's own spin in every frame:
/// the less of the turning the body holds, the sooner a truck that lands on one wheel comes down on both.
constexpr MassSpread kBodyMassSpread{.centre = {0, -0.2f}, .radius = 1.15f};
/// Rolling resistance: it takes back the turbo's extra speed in two or three seconds, and stops a truck after the
/// finish.
constexpr float kWheelDrag = 1.2f;
/// Slippery, so that a scrape does not stop the truck dead.
constexpr float kBodyFriction = 0.15f;
constexpr float kPlayerSpeedLimit = 54;

struct Side {
  const char* rootTag;
  const char* partTag;
  Layer layer;
};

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

void addRunningGear(Object& root, const TruckParts& parts, const TruckLook& look, const Side& side) {
  root.tag = side.rootTag;
  root.add<PhysicsBody>().setMassSpread(kBodyMassSpread);
  const Rect outline = boxRound(look.collider);
  addMarker<BoxCollider>(root, layers::kCar, outline.size(), outline.centre());

  for (Object* part : {&parts.body, &parts.rearWheel, &parts.frontWheel}) {
    part->tag = side.partTag;
    part->layer = side.layer;
  }
  // The body's picture and its collider are one damageable part, so its dents show the whole truck's health.
  parts.body.add<PolygonCollider>(look.collider).material = std::make_shared<SurfaceMaterial>(kBodyFriction);
  for (Object* wheel : {&parts.rearWheel, &parts.frontWheel}) {
    wheel->add<PhysicsBody>().setDrag(0, kWheelDrag);
    wheel->add<CircleCollider>(look.wheels.radius);
    wheel->add<WheelComponent>();
    wheel->add<WheelDust>();
    for (Layer layer : {layers::kWheel, layers::kWheels})
      addMarker<CircleCollider>(*wheel, layer, look.wheels.radius);
  }
}

void buildPlayerTruck(Object& root, const TruckLook& look) {
  addRunningGear(root, dressPlayerTruck(root, look), look, {tags::kCarMain, tags::kCarMainChild, layers::kMainCar});

  Object& ram = root.addChild("Ram", look.ramTrigger.centre());
  ram.tag = tags::kCarMainChild;
  ram.layer = layers::kRam;
  ram.add<BoxCollider>(look.ramTrigger.size()).material = std::make_shared<SurfaceMaterial>(kBodyFriction);
  ram.add<RamTrigger>();

  auto& controller = root.add<Car2DController>();
  controller.UseSprite = look.skin == TruckLook::Skin::Renderer;
  controller.maxVelocityX = kPlayerSpeedLimit;
}

void buildOpponent(Object& root, const TruckLook& look, const OpponentTuning& tuning) {
  auto& controller = root.add<Car2DAIController>();
  addRunningGear(root, dressOpponent(root, look, controller.SkinerModule), look,
                 {tags::kCarEnemy, tags::kCarEnemy, layers::kEnemyCar});
  tuning.applyTo(controller, look.wheels.radius);
}

void buildHealthBar(Object& bar) {
  constexpr int kOrder = 8;
  addSprite(bar, "enemy_bar_fill", {-1, 0}, kOrder + 1);
  addSprite(bar, "enemy_bar_frame", {}, kOrder);
}

void buildRocket(Object& rocket) {
  rocket.setActive(false);
  rocket.layer = layers::kRocket;
  rocket.add<SpriteRenderer>("game_rocket1", 0, SortingLayer::Particles);
  rocket.add<PhysicsBody>().setGravityScale(0);
  // It reaches back over the way that it came in the last step, so that it cannot skip through the ground.
  rocket.add<BoxCollider>(Vec2{2.8f, 0.5f}, Vec2{-0.7f, 0}).setTrigger();
  auto& script = rocket.add<RocketScript>();
  script.AngularSpeed = 15;
  script.Speed = 50;
}

void buildDamageSmoke(Object& smoke) {
  smoke.setActive(false);
  smoke.add<Particles>(ParticleSettings{
      .sprites = {"fx_smoke_0", "fx_smoke_1", "fx_smoke_2"},
      .rate = 48,
      .loop = true,
      .box = {0.5f, 0.3f},
      .direction = {60, 90},
      .speed = {11, 16},
      .lifetime = {0.5f, 0.8f},
      .size = {0.6f, 0.9f},
      .angle = {0, 360},
      .spin = {-90, 90},
      .gravity = {0, 2},
      .drag = 4,
      .growth = 3.4f,
      .colors = {Color::hex(0x2b2629, 0.85f), Color::hex(0x3a3438, 0.7f), Color::hex(0x575055, 0.4f),
                 Color::hex(0x6b6568, 0)},
  });
}

const Registration registration([] {
  for (const std::string& name : TruckLook::names()) {
    const TruckLook look = TruckLook::load(name);
    if (look.skin == TruckLook::Skin::Opponent)
      registerTemplate(
          name, [look, tuning = OpponentTuning::load(name)](Object& root) { buildOpponent(root, look, tuning); });
    else
      registerTemplate(name, [look](Object& root) { buildPlayerTruck(root, look); });
  }
  registerTemplate("AIHealthBar", buildHealthBar);
  registerTemplate("Rocket_Prefab", buildRocket);
  registerTemplate("smoke_03", buildDamageSmoke);
});

} // namespace
} // namespace rivet
