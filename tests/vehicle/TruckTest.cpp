/*
 * Sets up the scene, trucks and input that the vehicle tests share. The calls build on each other:
 * layTrack loads a scene with an idle race manager, startPlayer enters its truck there, and
 * addOpponent needs that truck, as it adds the opponent to its weapon's targets.
 */
#include "vehicle/TruckTest.h"

#include "app/Layers.h"
#include "engine/core/Catalogue.h"
#include "engine/physics/Collider.h"
#include "vehicle/CarObserver.h"
#include "vehicle/Upgrades.h"

namespace rivet {
namespace {

const Registration registration([] {
  registerScene("TestTrack", [](Object& scene) { scene.addChild("RaceManager").add<RaceManager>().setEnabled(false); });
});

} // namespace

void TruckTest::layTrack(const Profile& height) {
  scenes().load("TestTrack");
  runFrames();
  world().time.scale = 1;
  std::vector<Vec2> points;
  // With points one unit apart, the sheer drop behind a ramp becomes a slope one unit wide.
  for (float x = -100; x <= 1500; ++x)
    points.emplace_back(x, height(x));
  Object& ground = addObject("ground");
  ground.tag = tags::kGround;
  ground.layer = layers::kGround;
  ground.add<EdgeCollider>(points);
}

void TruckTest::upgrade(int truck, int level) {
  // The record is wiped first, so a lower level than before works too. The loop below has no other
  // way out, so level must be one that every line can reach.
  auto& record = progress().GetCar(truck) = {};
  for (UpgradeLine line : kUpgradeLines)
    while (upgradeLevel(record, line) < level)
      raiseUpgrade(record, line);
  std::ranges::fill(record.ramSkiner, level > 0 ? 1 : -1);
}

Car2DController& TruckTest::startPlayer(int truck, Vec2 position) {
  progress().game().activeCar = truck;
  Object& root = *spawnAt(fmt::format("Car_Player_{}", truck), position);
  auto& player = *root.get<Car2DController>();
  race().car = root;
  race().carController = player;
  root.add<CarObserver>().OnFlipevent.add(&player, &Car2DController::OnFlip);
  player.Init();
  player.EngineModule.Break(true);
  runSeconds(1.5);
  player.EngineModule.Break(false);
  player.SetEnabled(true);
  return player;
}

Car2DAIController& TruckTest::addOpponent(const std::string& kind, float x) {
  auto& opponent = *spawnAt("Car_Enemy_" + kind, {x, 3.2f})->get<Car2DAIController>();
  opponent.Init();
  opponent.Difficuld(0, 0, 0);
  opponent.HealthLabel();
  opponent.SetEnabled(true);
  race().carController->WeaponModule.AddTarget(&opponent.object());
  return opponent;
}

std::optional<float> TruckTest::runUntil(const std::function<bool()>& done, float limit) {
  // The condition is tested before each frame, so one that already holds gives 0, which is still a
  // value and not a timeout.
  for (float seconds = 0; seconds < limit; seconds += kFrameSeconds) {
    if (done())
      return seconds;
    runFrames();
  }
  return {};
}

void TruckTest::tapKey(Key key) {
  setKey(key, true);
  runFrames();
  setKey(key, false);
  runFrames();
}

} // namespace rivet
