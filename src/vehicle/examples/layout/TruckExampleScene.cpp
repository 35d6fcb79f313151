/*
 * Registers the example trucks and a scene with a driven truck, its ghost and an opponent. The
 * templates fix what a truck is made of, and the scene then sets the flag that tells the driven
 * truck from the ghost. The course is built after the trucks because its camera needs one to
 * follow, and it returns the page and the finish that the timer and the key legend are placed by.
 */
#include "app/Layers.h"
#include "engine/core/Catalogue.h"
#include "engine/core/Scenes.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Kit.h"
#include "vehicle/examples/AIControllerExample.h"
#include "vehicle/examples/Car2DControllerExample.h"
#include "vehicle/examples/SpeedTestExample.h"
#include "vehicle/examples/layout/ProvingGround.h"
#include "vehicle/layout/RunningGear.h"
#include "vehicle/layout/TruckLook.h"
#include "vehicle/rockets/CreateRocket.h"

namespace rivet {
namespace {

constexpr float kStartHeight = 2.6f;

// Both example trucks share these figures and differ only in wheel speed, 1600 for the driven one
// and 1150 for the opponent.
void tuneChassis(Drivetrain& engine, Undercarriage& suspension, float wheelSpeed) {
  engine.MaxSpeed = wheelSpeed;
  engine.Torque = 130;
  suspension.BodyMass = 175;
  suspension.WheelMass = 125;
  suspension.SpringMass = 25;
  suspension.Distance = 1;
  suspension.Frequency = suspension.MaxFriquency = 4;
  suspension.Damping = 0.8f;
  suspension.WheelsFriction = 1.4f;
  suspension.RotationAcceleration = 240;
}

// Whether the module is enabled, and how it pushes, is left to the caller. The jump's store holds
// 1 where the driven truck's turbo holds 100.
void tunePower(Car2DPowerModuleBase& module, float power, float frames, float restoreSeconds) {
  module.Power = power;
  module.barrel.MaxValue = frames;
  module.barrel.Restore = true;
  module.barrel.RestoreTime = restoreSeconds;
}

void buildKeyboardTruck(Object& root) {
  // The controller is added first because the dressing writes into its skin module.
  auto& truck = root.add<Car2DControllerExample>();
  const TruckLook look = TruckLook::load("Car_Player_0");
  // Dressed as an opponent, the truck gets no engine, turbo or launcher pictures, but the side
  // still gives it the player's tags and layers.
  addRunningGear(root, dressOpponent(root, look, truck.SkinerModule), look, TruckSide::Player);
  // The timing trigger looks for the controller on the very object that enters it.
  root.layer = layers::kMainCar;
  root.add<CircleCollider>(1.0f).setTrigger();

  tuneChassis(truck.EngineModule, truck.SuspensionModule, 1600);
  tunePower(truck.TurboModule, 24, 100, 10);
  tunePower(truck.JumpModule, 13, 1, 1);
  truck.JumpModule._forceMode = Thruster::Push::Impulse;
  truck.JumpModule.Angle = 0;
  truck.JumpModule.Enabled = true;
  truck.WeaponModule.Speed = 50;
  // The store starts full, with nine rounds.
  truck.WeaponModule.barrel.Value = truck.WeaponModule.barrel.MaxValue = 9;

  auto& heading = root.addChild("Heading").add<LineRenderer>();
  // One unit along the truck's own x axis. As a child of the root, the line turns with the truck
  // and shows its heading.
  heading.points = {{0, 0}, {1, 0}};
  heading.sortingLayer = SortingLayer::Forward;
}

void buildOpponent(Object& root) {
  // The opponent's controller has no skin module, so this one serves only the dressing and is gone
  // when the function returns. The pictures stay, since they belong to the root's children.
  Car2DSkinerModule skin;
  const TruckLook look = TruckLook::load("Car_Enemy_1_B");
  addRunningGear(root, dressOpponent(root, look, skin), look, TruckSide::Opponent);
  auto& opponent = root.add<AIControllerExample>();
  tuneChassis(opponent.EngineModule, opponent.SuspensionModule, 1150);
  tunePower(opponent.TurboModule, 20, 25, 6);
}

void addTimer(Object& scene, Object& page, Vec2 finish) {
  Object& line = scene.addChild("SpeedTest", finish);
  // Only trucks meet this layer, so no rocket stops the clock.
  line.layer = layers::kDeck;
  // A hundred units tall, so that a truck in the middle of a leap still meets it.
  line.add<BoxCollider>(Vec2{1, 100}).setTrigger();
  line.add<SpeedTestExample>().readout = ui::counter(page, "time", ui::topLeft({30, 18}, {170, 48}), "icon_clock");
}

void addKeyLegend(Object& page) {
  struct Line {
    const char* keys;
    const char* icon;
  };
  Object& legend = ui::row(page, "keys", ui::bottomBand(16, 64), 12);
  for (const Line line : {Line{"W S", "icon_speed"},
                          {"A D", "icon_flip"},
                          {"Shift", "icon_turbo"},
                          {"Space", "icon_arrow_up"},
                          {"X", "icon_rocket"}}) {
    // The icon's name also names the plate, so the plates of the row can be told apart.
    Object& plate = ui::image(legend, line.icon, ui::sized({180, 64}), "hud_plate").object();
    ui::image(plate, "icon", ui::left({8, 0}, {50, 50}), line.icon);
    Object& cap = ui::image(plate, "key", ui::right({10, 0}, {104, 48}), "ui_keycap").object();
    ui::label(cap, "name", ui::stretch(6, 4, 6, 10), ui::verbatim(line.keys), ui::kDarkText);
  }
}

void buildScene(Object& scene) {
  const auto atStart = [](Object& truck) { truck.setPosition({-5, kStartHeight}); };
  Object& driven = spawnRequired("Car_Example", &scene, atStart);
  // The truck chooses between driving and playback when it starts, so the flag has to be set
  // before then.
  driven.get<Car2DControllerExample>()->WriteGhost = true;
  // The same template with the flag left false, so this one plays the stored run from the same
  // starting point.
  spawnRequired("Car_Example", &scene, atStart).name = "Ghost";
  Object* opponent = spawnAt("Car_Example_Opponent", {6, kStartHeight}, 0, &scene);
  scene.addChild("CreateRocket").add<CreateRocket>().cube = opponent;
  const auto [page, finish] = buildProvingGround(scene, 1, driven);
  addTimer(scene, page, finish);
  addKeyLegend(page);
}

const Registration registration([] {
  registerTemplate("Car_Example", buildKeyboardTruck);
  registerTemplate("Car_Example_Opponent", buildOpponent);
  registerScene("TruckExample", buildScene);
});

} // namespace

} // namespace rivet
