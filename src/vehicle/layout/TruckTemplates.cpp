/*
 * Registers the templates for the trucks, the opponents' health bar, the rocket and the damage
 * smoke. Truck files are read while registering, and each builder keeps its own copy of the look,
 * so spawning a truck does not read its file again. A truck is built by dressing it with sprites,
 * giving the resulting parts their running gear, and setting up its controller. The skin in the
 * file decides between a player's build and an opponent's, and a content check compares the
 * opponents' table with the truck files.
 */
#include "app/Layers.h"
#include "app/Tables.h"
#include "engine/core/Catalogue.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/Particles.h"
#include "engine/render/SpriteRenderer.h"
#include "race/props/RamTrigger.h"
#include "vehicle/Car2DAIController.h"
#include "vehicle/Car2DController.h"
#include "vehicle/layout/OpponentTuning.h"
#include "vehicle/layout/RunningGear.h"
#include "vehicle/layout/TruckDressing.h"
#include "vehicle/layout/TruckLook.h"
#include "vehicle/rockets/RocketScript.h"

#include <fmt/core.h>

namespace rivet {
namespace {

constexpr float kPlayerSpeedLimit = 54;

void buildPlayerTruck(Object& root, const TruckLook& look) {
  // Dressing comes first because it makes the parts that the running gear is added to.
  addRunningGear(root, dressPlayerTruck(root, look), look, TruckSide::Player);

  Object& ram = root.addChild("Ram", look.ramTrigger.centre());
  ram.tag = tags::kCarMainChild;
  ram.layer = layers::kRam;
  ram.add<BoxCollider>(look.ramTrigger.size()).material =
      std::make_shared<SurfaceMaterial>(SurfaceMaterial{.friction = kBodyFriction});
  ram.add<RamTrigger>();

  auto& controller = root.add<Car2DController>();
  controller.UseSprite = look.skin == TruckLook::Skin::Renderer;
  controller.maxVelocityX = kPlayerSpeedLimit;
}

void buildOpponent(Object& root, const TruckLook& look, const OpponentTuning& tuning) {
  // The controller is added before the dressing, which needs its `SkinerModule`. The tuning
  // follows last, as it takes both the controller and the wheel radius from the look.
  auto& controller = root.add<Car2DAIController>();
  addRunningGear(root, dressOpponent(root, look, controller.SkinerModule), look, TruckSide::Opponent);
  tuning.applyTo(controller, look.wheels.radius);
}

void buildHealthBar(Object& bar) {
  constexpr int kOrder = 8;
  // The fill has order 9, one above the frame's 8, so it is drawn over the frame.
  addSprite(bar, "enemy_bar_fill", {-1, 0}, kOrder + 1);
  addSprite(bar, "enemy_bar_frame", {}, kOrder);
}

void buildRocket(Object& rocket) {
  // A spawned rocket stays inactive until something switches it on. Its trigger box is 2.8 long
  // and centred at -0.7, so it spans x from -2.1 behind the origin to 0.7 ahead.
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

/// Every row of the opponents' table belongs to an opponent that a truck file draws.
void checkOpponentTable() {
  // One node serves the whole loop, because it keeps track of what has been read. Loading the
  // table afresh for each opponent would lose that, and `requireAllRead` could not tell a leftover
  // row.
  const DataNode file = DataNode::load(OpponentTuning::kFile);
  for (const std::string& name : TruckLook::names())
    if (TruckLook::load(name).skin == TruckLook::Skin::Opponent)
      OpponentTuning::read(file, name);
  file.requireAllRead();
}

const Registration registration([] {
  // The player's trucks are named, not found, so that a missing file is refused rather than a truck left out.
  for (int truck = 0; truck < kTruckCount; ++truck) {
    const std::string name = fmt::format("Car_Player_{}", truck);
    const TruckLook look = TruckLook::load(name);
    // The look is captured by value because the local one ends with this pass of the loop, while
    // the builder runs later.
    registerTemplate(name, [look](Object& root) { buildPlayerTruck(root, look); });
  }
  for (const std::string& name : TruckLook::names()) {
    // The numbered player's trucks were registered above, so passing over the prefix avoids
    // registering a name twice.
    if (name.starts_with("Car_Player_"))
      continue;
    const TruckLook look = TruckLook::load(name);
    // The skin decides here, not the name: a truck with an `Atlas` or `Renderer` skin is built as
    // a player's truck whatever it is called.
    if (look.skin == TruckLook::Skin::Opponent)
      registerTemplate(
          name, [look, tuning = OpponentTuning::load(name)](Object& root) { buildOpponent(root, look, tuning); });
    else
      registerTemplate(name, [look](Object& root) { buildPlayerTruck(root, look); });
  }
  registerTemplate("AIHealthBar", buildHealthBar);
  registerTemplate("Rocket_Prefab", buildRocket);
  registerTemplate("smoke_03", buildDamageSmoke);
  registerContentCheck("opponents", checkOpponentTable, true);
});

} // namespace
} // namespace rivet
