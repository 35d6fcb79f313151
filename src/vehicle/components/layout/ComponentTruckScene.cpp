/*
 * Registers the templates of two component trucks and the scene in which they meet. Building a
 * truck runs in a fixed order: the dressing yields the parts, the running gear turns them into
 * bodies and colliders, and the ComponentTruck is then filled with one module after another. The
 * scene hands its trucks to a ComponentTruckTrial, and the buttons on the page steer by writing
 * that trial's held flags.
 */
#include "engine/core/Catalogue.h"
#include "engine/core/Scenes.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/ui/Kit.h"
#include "race_ui/layout/RaceInterface.h"
#include "vehicle/components/ComponentTruck.h"
#include "vehicle/components/ComponentTruckTrial.h"
#include "vehicle/examples/layout/ProvingGround.h"
#include "vehicle/layout/RunningGear.h"
#include "vehicle/layout/TruckLook.h"
#include "vehicle/rockets/IItemBase.h"

namespace rivet {
namespace {

/// The damage reporter takes a hundredth of an impact's speed, so this is about ten hard knocks.
constexpr float kHitPoints = 2.5f;
// Two hits come to 1.8 of a truck's 2.5 hit points, and a third brings the sum to 2.7.
constexpr float kRocketDamage = 0.9f;
constexpr int kRockets = 5;
constexpr float kPlayerWheelSpeed = 1600;
// About 84 percent of the player's wheel speed. The torque is the same for both, so this is the
// rival's one handicap in the engine.
constexpr float kRivalWheelSpeed = 1350;

void addEngine(ComponentTruck& truck, float wheelSpeed) {
  auto& engine = *(truck.engine = truck.object().add<NEWCar2DEngineModuleBase>());
  engine.MaxSpeed = wheelSpeed;
  engine.Torque = 130;
}

void addSuspension(ComponentTruck& truck) {
  auto& suspension = *(truck.suspension = truck.object().add<NEWCar2DSuspensionModuleBase>());
  suspension.BodyMass = 175;
  suspension.WheelMass = 250;
  suspension.SpringMass = 50;
  suspension.Distance = 0.6f;
  suspension.Frequency = suspension.MaxFriquency = 5;
  suspension.Damping = 0.8f;
  suspension.WheelsFriction = 1.4f;
  suspension.RotationAcceleration = 220;
}

void addTurbo(ComponentTruck& truck) {
  auto& turbo = *(truck.turbo = truck.object().add<NEWCar2DPowerModuleBase>());
  turbo._forceMode = Thruster::Push::Impulse;
  turbo.Power = 22;
  turbo.UpdateModuleValue(1);
  // A reference, so that the settings below reach the module's own barrel and not a copy.
  Barrel& fuel = turbo._Barrel();
  fuel.UsageValue = 60;
  fuel.Restore = true;
  fuel.RestoreTime = 12;
}

void addLauncher(ComponentTruck& truck) {
  truck.launcher = truck.object().add<NEWCar2DWeaponModuleBase>();
  // The barrel is sized by the same constant as the loop below, so that there is a rocket for
  // every round.
  truck.launcher->_Barrel().resize(kRockets);
  Object& storage = truck.object().addChild("Storage");
  for (int made = 0; made < kRockets; ++made) {
    // The rockets are made in advance and kept under one child. Their template must carry both an
    // IItemBase and a PhysicsBody.
    Object& rocket = spawnRequired("Rocket_Prefab", &storage);
    rocket.get<IItemBase>()->_damage = kRocketDamage;
    truck.rockets.push_back(rocket.get<PhysicsBody>());
  }
}

// Both sides are dressed as a player's truck. The side decides the tags and layers, and the wheel
// speed.
void buildTruck(Object& root, std::string_view lookName, TruckSide side) {
  const TruckLook look = TruckLook::load(lookName);
  const TruckParts parts = dressPlayerTruck(root, look);
  addRunningGear(root, parts, look, side);

  auto& truck = root.add<ComponentTruck>();
  truck.hull = {parts.body, parts.front};
  // The dressing made this child at the look's flame point, so the lookup has to come after it.
  truck.nozzle = root.child("turboTransform");
  addEngine(truck, side == TruckSide::Player ? kPlayerWheelSpeed : kRivalWheelSpeed);
  addSuspension(truck);
  addTurbo(truck);
  addLauncher(truck);
  truck.health = root.add<NEWCar2DHealthModuleBase>();
  truck.health->BaseValue = kHitPoints;
  truck.ghost = root.add<NEWCar2DGhostModuleBase>();
}

ComponentTruck& addTruck(Object& scene, std::string_view templateName, float x) {
  Object& truck = spawnRequired(templateName, &scene, [x](Object& root) { root.setPosition({x, 2.4f}); });
  return *truck.get<ComponentTruck>();
}

/// `hold` is told when the button goes down and up.
void addButton(Object& page, std::string name, ui::Place place, const std::string& sprite,
               std::function<void(bool)> hold) {
  auto& area = ui::box(page, std::move(name), place).add<ui::PointerArea>();
  ui::Image& face = ui::image(area.object(), "face", ui::stretch(12), sprite);
  // The handlers outlive this call, so `sprite` and `hold` are copied. `face` refers to the image
  // itself, which belongs to the page.
  const auto show = [&face, sprite, hold](bool down) {
    // A sprite "hud_button_left" becomes "hud_button_left_pressed" while the button is down.
    face.setSprite(down ? sprite + "_pressed" : sprite);
    hold(down);
  };
  area.onDown.add([show](const ui::Pointer&) { show(true); });
  area.onUp.add([show](const ui::Pointer&) { show(false); });
}

void buildScene(Object& scene) {
  auto& trial = scene.addChild("Trial").add<ComponentTruckTrial>();
  trial.player = addTruck(scene, "Car_Components", -5);
  trial.rival = addTruck(scene, "Car_Components_Rival", 6);
  // The ghost shares the player's template and starting point. The rival starts 11 units ahead of
  // both.
  trial.ghost = addTruck(scene, "Car_Components", -5);
  trial.ghost->object().name = "Ghost";
  const auto [page, finish] = buildProvingGround(scene, 1, trial.player->object());
  trial.finishX = finish.x;

  addGauges(page);
  const ControlPlaces places = ControlPlaces::leftHanded();
  addButton(page, "Left", *places.left, "hud_button_left", [&trial](bool down) { trial.leftHeld = down; });
  addButton(page, "Right", *places.right, "hud_button_right", [&trial](bool down) { trial.rightHeld = down; });
  addButton(page, "Turbo", places.turbo, "hud_button_turbo", [&trial](bool down) { trial.turboHeld = down; });
  // Firing is a single act, so this button keeps no flag: it works on the press and ignores the
  // release, and only while the player's truck is running.
  addButton(page, "Rocket", places.rocket, "hud_button_rocket", [&trial](bool down) {
    if (down && trial.player->running())
      trial.player->fire();
  });
}

const Registration registration([] {
  registerTemplate("Car_Components", [](Object& root) { buildTruck(root, "Car_Player_0", TruckSide::Player); });
  registerTemplate("Car_Components_Rival", [](Object& root) { buildTruck(root, "Car_Player_5", TruckSide::Opponent); });
  registerScene("ComponentTruck", buildScene);
});

} // namespace

} // namespace rivet
