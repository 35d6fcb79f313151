/*
 * Tests truck modules that are components on objects, some through a complete ComponentTruck and
 * others alone on a bare body, where one effect can be measured. The usual order is to set fields,
 * call Init or InitAI, switch the module on where it has a switch, and run frames. Results come
 * back through callbacks, body speeds, preferences or logged errors.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/storage/Preferences.h"
#include "vehicle/TruckAnatomy.h"
#include "vehicle/TruckTest.h"
#include "vehicle/components/ComponentTruck.h"
#include "vehicle/components/NEWCarComponentDamage.h"

#include <fmt/format.h>

namespace rivet {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;

class ComponentModulesTest : public TruckTest {
protected:
  ComponentTruck& addTruck(Vec2 position = {0, 2.4f}) {
    return *spawnAt("Car_Components", position)->get<ComponentTruck>();
  }
  // This hides the bodyOf of TruckTest, so within this fixture the plain name takes a
  // ComponentTruck only.
  static PhysicsBody& bodyOf(const ComponentTruck& truck) { return *truck.object().get<PhysicsBody>(); }

  PhysicsBody& addFloatingBody(float mass = 1) {
    auto& body = addObject("body").add<PhysicsBody>(BodyKind::Dynamic, mass);
    body.setGravityScale(0);
    body.setMassSpread({});
    body.setDrag(0, 0);
    return body;
  }
};

TEST_F(ComponentModulesTest, StoreDrainsAndRefillsByGameTime) {
  auto& store = addObject("store").add<Barrel>();
  store.resize(10);
  store.UsageValue = 5;
  store.Use(true);
  runSeconds(0.5);
  EXPECT_NEAR(store.Value(), 7.5f, 0.01f);
  world().time.scale = 0;
  runFrames(30);
  EXPECT_NEAR(store.Value(), 7.5f, 0.01f);

  world().time.scale = 1;
  store.Use(false);
  // A RestoreTime of 10 for a store of 10 gives one unit a second, so the 30 frames lift 7.5 to 8,
  // with one callback each.
  store.Restore = true;
  store.RestoreTime = 10;
  int changes = 0;
  store.callback = [&changes] { ++changes; };
  runFrames(30);
  EXPECT_NEAR(store.Value(), 8, 0.01f);
  EXPECT_EQ(changes, 30);

  store.SetValue(1);
  // An int adds units and a float adds percent of the size: 1 + 3 + 50 percent of 10 is 9. The
  // last 3 would make 12 and stops at 10.
  store.Increase(3);
  store.Increase(50.0f);
  EXPECT_EQ(store.Value(), 9);
  store.Increase(3);
  EXPECT_EQ(store.Value(), 10);
}

TEST_F(ComponentModulesTest, HealthChangesAndReportsOnlyWhileSwitchedOn) {
  auto& health = addObject("truck").add<NEWCar2DHealthModuleBase>();
  std::vector<int> reports;
  health.Init([&reports](float percent) { reports.push_back(int(std::lround(percent))); }, {});
  health.ChangeHealth(-30);
  health.SetModuleEnabled(true);
  health.SetModuleEnabled(true);
  health.ChangeHealth(-30);
  health.UpdateModuleValue(200);
  health.ChangeHealth(-180);
  health.IncreaseHealth(50);
  // The -30 while switched off and the second switch-on add no report. At a size of 200, -180
  // leaves 20, or 10 percent; the 50 is a percentage and adds 100, which makes 120, or 60 percent.
  // Taking 119.96 from that leaves 0.04, which counts as 0.
  EXPECT_THAT(reports, ElementsAre(100, 70, 10, 60));
  health.ChangeHealth(-119.96f);
  EXPECT_EQ(health._Barrel().Value(), 0);
}

TEST_F(ComponentModulesTest, ReporterTakesAHundredthOfTheImpactSpeed) {
  addObject("wall", {5, 0}).add<BoxCollider>(Vec2{2, 10});
  PhysicsBody& part = addFloatingBody();
  part.object().add<CircleCollider>(1.0f);
  auto& reporter = part.object().add<NEWCarComponentDamage>();
  reporter.Init(2);
  std::vector<std::pair<int, float>> hits;
  reporter.ElementDamageEvent.add([&hits](int index, float change) { hits.emplace_back(index, change); });
  part.setVelocity({20, 0});
  runSeconds(0.5);
  EXPECT_THAT(hits, ElementsAre(testing::Pair(2, FloatNear(-0.2f, 0.001f))));
}

TEST_F(ComponentModulesTest, OpponentEngineSwitchedOffAndOnPushesNoHarder) {
  std::vector<Handle<PhysicsBody>> wheels;
  for (int switchings : {1, 3}) {
    wheels.push_back(addFloatingBody(100));
    auto& engine = wheels.back()->object().add<NEWCar2DEngineModuleBase>();
    engine.MaxSpeed = 10000;
    engine.Torque = 1;
    engine.InitAI({wheels.back()}, 2);
    for (int i = 0; i < switchings; ++i) {
      engine.SetModuleEnabled(false);
      engine.SetModuleEnabled(true);
    }
    // InitAI raises the limit by a tenth once, and switching must not raise it again. Nor may it
    // stack up torque, which the ratio of the two spins would show.
    EXPECT_FLOAT_EQ(engine.MaxSpeed, 11000);
  }
  runSeconds(2);
  EXPECT_LT(wheels[0]->spin(), -100);
  EXPECT_NEAR(wheels[1]->spin() / wheels[0]->spin(), 1, 0.05f);
}

TEST_F(ComponentModulesTest, SecondSetUpReusesTheHubsAndMovesThemToTheWheels) {
  ComponentTruck& truck = addTruck();
  const Bodies wheels = wheelBodiesOf(truck.object());
  truck.suspension->Init(bodyOf(truck), wheels);
  runFrames(5);
  const Vec2 moved{-3, -1};
  wheels[0]->object().setPosition(truck.object().pose().toWorld(moved));
  truck.suspension->Init(bodyOf(truck), wheels);
  runFrames(30);

  EXPECT_EQ(truck.object().findAllInChildren<SpringJoint>().size(), 2u);
  // The wheel stays at its new place only if its hub moved too; a hub left behind would pull it
  // back through the spring.
  EXPECT_LT(glm::distance(truck.object().pose().toLocal(wheels[0]->object().position()), moved), 0.05f);
  EXPECT_EQ(truck.suspension->Hubs[0]->get<PhysicsBody>()->mass(), truck.suspension->SpringMass / 2);
  EXPECT_EQ(wheels[0]->mass(), truck.suspension->WheelMass / 2);
}

TEST_F(ComponentModulesTest, OpponentRightsItselfOnlyWhenTippedFar) {
  // Angles are folded to the nearer side: 300 acts as -60 and 400 as 40. No frame is run, since
  // startAsRival sets the direction at once.
  for (const auto& [tilt, turn] : {std::pair{60, -1}, {45, 0}, {-60, 1}, {300, 1}, {400, 0}}) {
    ComponentTruck& truck = addTruck();
    truck.object().setAngle(float(tilt));
    truck.startAsRival(0);
    EXPECT_EQ(truck.suspension->direction, turn) << tilt;
  }
}

TEST_F(ComponentModulesTest, TurboGivesItsPowerInASecondAndOpponentsBurnAFullStore) {
  PhysicsBody& body = addFloatingBody(2);
  auto& turbo = body.object().add<NEWCar2DPowerModuleBase>();
  turbo._forceMode = Thruster::Push::Impulse;
  turbo.Power = 10;
  turbo.Dir = -1;
  turbo.UpdateModuleValue(1.5f);
  turbo._Barrel().UsageValue = 50;
  turbo.InitAI({body}, {}, 0);
  turbo.SetModuleEnabled(true);
  runSeconds(1);
  // The body has a mass of 2 and still gains the full 10 in a second, backwards because Dir is -1.
  EXPECT_NEAR(body.velocity().x, -10, 0.2f);
  runSeconds(3);
  EXPECT_FALSE(turbo.isUsed);
  EXPECT_NEAR(turbo._Barrel().Value(), 49, 1.5f);

  turbo.Body.clear();
  turbo.UsePower(true);
  EXPECT_THAT(takeErrors(), HasSubstr(" no rigidBody!"));
}

TEST_F(ComponentModulesTest, VolleyCostsOneUnitAndStopsWhenTheStoreIsEmpty) {
  auto& launcher = addObject("truck").add<NEWCar2DWeaponModuleBase>();
  std::vector<float> shots;
  launcher.Init(launcher.object(), {}, [&shots](Object&) { shots.push_back(float(world().time.now())); });
  launcher.SetModuleEnabled(true);
  launcher._Barrel().resize(2);
  const Bodies shells{addFloatingBody(), addFloatingBody(), addFloatingBody()};
  for (int volley = 0; volley < 3; ++volley) {
    launcher.Fire(shells, 5, {}, {1, 0});
    runSeconds(1);
  }
  // Five shots a second put the shells 0.2 apart. The first volley takes one unit of the two; the
  // second takes the last one with its first shell and stops there; the third finds nothing.
  EXPECT_THAT(shots,
              ElementsAre(FloatNear(0, 0.04f), FloatNear(0.2f, 0.04f), FloatNear(0.4f, 0.04f), FloatNear(1, 0.04f)));
  // The second shell was fired only once, so its speed is that of a single push: StartPower for
  // one frame on a mass of 1.
  EXPECT_NEAR(shells[1]->velocity().x, launcher.StartPower * kFrameSeconds, 0.01f);
}

TEST_F(ComponentModulesTest, OpponentLauncherOnlyLogsWhenItChasesThePlayer) {
  auto& launcher = addObject("opponent").add<NEWCar2DWeaponModuleBase>();
  Object& player = addObject("player", {-5, 0});
  launcher.Radius = 10;
  launcher._Barrel().resize(1);
  launcher.InitAI(launcher.object(), 0, 1, &player, {});
  launcher.SetModuleEnabled(true);
  runFrames(3);
  EXPECT_EQ(takeErrors(), "");
  // Both places are 5 away and within Radius, so it is the side that makes the difference.
  player.setPosition({5, 0});
  runFrames();
  EXPECT_THAT(takeErrors(), HasSubstr("AIShoot"));
}

TEST_F(ComponentModulesTest, GhostTellsTheLooksOfTruckZeroUnlessTheRecordIsDamaged) {
  const struct {
    const char* key;
    const char* record;
    const char* looks;
  } cases[] = {{"1_1_0", "1 2 3 4 5 201 6 -1 7.00 8.00 0|", "3 4 2 1 5 [1 -1 0] 6 -1"},
               {"1_2_3", "1 2 3 4 5 201 6 -1 7.00 8.00 0|", ""},
               {"1_3_0", "1 2 x 4 5 201 6 -1 7.00 8.00 0|", ""},
               {"1_4_0", "1 2", ""}};
  for (const auto& [key, record, looks] : cases) {
    preferences().setText(key, record);
    auto& ghost = addObject("ghost").add<NEWCar2DGhostModuleBase>();
    std::string told;
    ghost.GhostSkinEvent.add([&told](int body, int wheels, int turbo, int engine, int absorbers,
                                     std::span<const int> rams, int paint, int color) {
      told = fmt::format("{} {} {} {} {} [{}] {} {}", body, wheels, turbo, engine, absorbers, fmt::join(rams, " "),
                         paint, color);
    });
    // The ghost is given truck 0's key in each case, so the looks stored under 1_2_3 are not told.
    // The record's order is engine, turbo, body, wheels, absorbers, unlike the event's, and 201
    // unpacks to 1, -1, 0, each digit less 1.
    ghost.Init({}, ghost.object(), std::string(key, 4) + '0', 0, 0, 0, 0, 0, {}, -1, -1);
    ghost.StartPlay();
    EXPECT_EQ(told, looks) << key;
  }
}

TEST_F(ComponentModulesTest, PausedGhostRecordsNothing) {
  auto& ghost = addObject("ghost").add<NEWCar2DGhostModuleBase>();
  ghost.Init({}, ghost.object(), "1_1_0", 0, 0, 0, 0, 0, {}, -1, -1);
  ghost.StartRecording();
  runFrames(4);
  ghost.Pause();
  runFrames(10);
  ghost.Resume();
  runFrames(2);
  ghost.SaveRecord();
  // Four frames before the pause, two after it and one bar more make 7; the ten paused frames add
  // none.
  EXPECT_EQ(std::ranges::count(preferences().text("1_1_0"), '|'), 7);
}

} // namespace
} // namespace rivet
