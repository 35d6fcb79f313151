/*
 * Tests the truck's modules closely: store, health, opponent difficulty, turbo and suspension.
 * Some are plain local objects set up by hand, with fields filled in before Init or Start, and the
 * others are read from trucks spawned on a track. Health keeps a separate figure for each part,
 * and its Value is their sum.
 */
#include "vehicle/TruckTest.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"

namespace rivet {
namespace {

using ModulesTest = TruckTest;

TEST_F(ModulesTest, AStoreDrainsByTheFrameRefillsByTheSecondAndStopsWithItsScene) {
  Car2DModuleBase::Barrel store;
  store.Value = store.MaxValue = 10;
  store.UsageValue = 3;
  store.Restore = true;
  store.RestoreTime = 2;
  store.Start();
  store.Use(true);
  // Three units a frame take 10 to 7, 4, 1 and then 0, not below. The refill goes by time instead:
  // MaxValue over RestoreTime is 5 a second.
  runFrames(10);
  EXPECT_EQ(store.Value, 0);
  store.Use(false);
  runSeconds(1);
  EXPECT_NEAR(store.Value, 5, 0.1);

  layTrack();
  const float left = store.Value;
  runSeconds(1);
  EXPECT_EQ(store.Value, left);
  store.Increase(80);
  EXPECT_EQ(store.Value, 10);
}

TEST_F(ModulesTest, HealthIsSharedOverLivingPartsAndDeathComesOnce) {
  Car2DHealthModuleBase health;
  std::vector<std::pair<int, float>> shown;
  int deaths = 0;
  health.MaxValue = 100;
  health.Init([&](int part, float percent) { shown.emplace_back(part, std::round(percent)); },
              {addObject("Body0"), addObject("Frame1"), addObject("Spare7")}, 3);
  health.OnDieEvent.add([&] { ++deaths; });
  EXPECT_EQ(health.ChangeHealth(-50), 200) << "it is not enabled yet";

  health.Enabled = true;
  EXPECT_EQ(health.ChangeHealth(-50), 150);
  // From 75 each, part 1 dies of the 500 and the 10 cannot revive it, and there is no part 9 to
  // hurt. That leaves 75 in part 0, which the healing brings to its full 100.
  health.ChangeHealth(1, -500);
  health.ChangeHealth(1, 10);
  health.ChangeHealth(9, -10);
  EXPECT_EQ(health.Value, 75);
  health.IncreaseHealth(50);
  EXPECT_EQ(health.Value, 100);
  EXPECT_EQ(shown, (decltype(shown){{0, 75}, {1, 75}, {1, 0}, {0, 100}}));

  EXPECT_TRUE(health.wouldDieOf(99.96f));
  // Unlike 9, the index 255 does reach the living part. The 0.04 it leaves counts as dead, and the
  // -1 after it must not raise the event again.
  health.ChangeHealth(255, -99.96f);
  health.ChangeHealth(-1);
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(health.Value, 0);
  EXPECT_FALSE(health.wouldDieOf(1));

  Car2DHealthModuleBase uneven;
  uneven.MaxValue = 50;
  uneven.Enabled = true;
  uneven.Init({}, {addObject("Nose0"), addObject("Tail1")}, 1);
  uneven.ChangeHealth(0, -40);
  EXPECT_FALSE(uneven.wouldDieOf(60)) << "a part cannot lose more than it has: 10 and 50 less 30 each leave 20";
  EXPECT_TRUE(uneven.wouldDieOf(100));
}

TEST_F(ModulesTest, AContactHurtsByItsSpeedAndMoreInTheTournament) {
  for (const auto& [location, damage] : {std::pair{1, 4.0f}, {5, 6.67f}}) {
    layTrack();
    progress().levels().active_pack = location;
    Object& part = addObject("Body0", {0, 11});
    part.add<CircleCollider>(1);
    part.add<PhysicsBody>();
    Car2DHealthModuleBase health;
    health.MaxValue = 100;
    health.Enabled = true;
    // The same body is listed twice, yet the total is 100 less one hit, so it counts as a single
    // part.
    health.Init({}, {part, part}, 1);
    runSeconds(2);
    EXPECT_NEAR(health.Value, 100 - damage, 0.1);
  }
}

TEST_F(ModulesTest, DifficultyCompoundsOnTheOpponentsOwnTenth) {
  layTrack();
  startPlayer();
  const auto& plain = *spawnAt("Car_Enemy_1_B", {300, 3})->get<Car2DAIController>();
  auto& hard = *spawnAt("Car_Enemy_1_B", {50, 3})->get<Car2DAIController>();
  hard.Init();
  // The steps multiply on top of a fixed share: a torque of 100 would become 110 and then 132, and
  // a RestoreTime of 10 would become 8 and then 6.4.
  hard.Difficuld(2, 2, 2);
  runFrames();
  EXPECT_FLOAT_EQ(hard.EngineModule.Torque, plain.EngineModule.Torque * 1.1f * 1.2f);
  EXPECT_FLOAT_EQ(hard.Turbo.Power, plain.Turbo.Power * 1.1f * 1.2f);
  EXPECT_FLOAT_EQ(hard.Turbo.barrel.RestoreTime, plain.Turbo.barrel.RestoreTime * 0.8f * 0.8f);
  // Each of the two parts gets the total of both, and 3 a step.
  EXPECT_FLOAT_EQ(hard.HealthModule.Value, 2 * (2 * plain.HealthModule.MaxValue + 6));
  const float cruising = hard.EngineModule.MaxSpeed;
  // Now behind the player, the opponent gets 15 percent more top speed.
  hard.object().setPosition({-50, 3});
  runFrames();
  EXPECT_FLOAT_EQ(hard.EngineModule.MaxSpeed, cruising * 1.15f);
}

TEST_F(ModulesTest, AnOpponentsTurboFiresAgainAndAgainEvenIfItWasHiddenInMidBurn) {
  layTrack();
  startPlayer(0, {-90, 3}).SetEnabled(false);
  Car2DAIController& opponent = addOpponent("1_A", 0);
  // The flag alone would not prove any thrust, so the speed must show it too.
  const auto pushed = [&] { return opponent.Turbo.isUsed && bodyOf(opponent).velocity().x > 26; };
  ASSERT_TRUE(runUntil([&] { return opponent.Turbo.isUsed; }));
  opponent.SetEnabled(false);
  runSeconds(2);
  opponent.SetEnabled(true);
  for (int burn = 0; burn < 2; ++burn) {
    EXPECT_TRUE(runUntil(pushed, 10));
    runSeconds(2);
  }
}

TEST_F(ModulesTest, SettingsStillReachTheSpringsThatAreLeft) {
  layTrack();
  auto& suspension = startPlayer().SuspensionModule;
  suspension.Springs.front()->object().destroy();
  runFrames();
  suspension.MaxFriquency = 9;
  suspension.BodyMass = 321;
  suspension.UpdateSettings();
  ASSERT_EQ(suspension.Springs.size(), 1u);
  EXPECT_EQ(suspension.Springs.front()->tuning().frequency, 9);
  EXPECT_EQ(suspension.Body->mass(), 321);
}

} // namespace
} // namespace rivet
