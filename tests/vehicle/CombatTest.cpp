/*
 * Plays out fights between the player's truck and opponents on a laid track: driving, rockets,
 * rams, reviving and the wrecks they leave. Most tests place the trucks at chosen distances,
 * switch off the modules that would disturb the case, and run frames until a condition holds or
 * the time is up. Results are read from the trucks' health, the race's counters and the saved
 * statistics, which must agree that one kill counts once.
 */
#include "vehicle/TruckTest.h"

#include "app/Layers.h"
#include "engine/core/Catalogue.h"
#include "engine/physics/Collider.h"
#include "race/props/ObjectActor.h"
#include "vehicle/rockets/RocketScript.h"
#include "vehicle/rockets/RocketsPool.h"

#include <set>

namespace rivet {
namespace {

class CombatTest : public TruckTest {
protected:
  CombatTest() { layTrack(); }

  static const ProgressManager::Statistics& statistics() { return progress().game().statistics; }
  // Counts the rocket components found in the scenes, so a rocket counts from its launch until it
  // is gone.
  static std::size_t rocketsInFlight() { return findComponents<RocketScript>().size(); }
};

TEST_F(CombatTest, EveryOpponentDrivesAndGetsUpFromItsRoof) {
  startPlayer(0, {-90, 3}).SetEnabled(false);
  for (const std::string& name : templateNames()) {
    if (!name.starts_with("Car_Enemy_"))
      continue;
    Car2DAIController& opponent = addOpponent(name.substr(name.size() - 3), 0);
    opponent.object().setPosition({0, 5});
    // Starts upside down above the track, so the truck has to right itself before it can gain
    // speed.
    opponent.object().setAngle(180);
    opponent.Turbo.Enabled = false;
    runSeconds(5);
    EXPECT_GT(bodyOf(opponent).velocity().x, 19) << name;
    // The signed angle makes a slight backward tilt count as small: 350 degrees reads as -10.
    EXPECT_LT(std::abs(signedAngle(opponent.object().angle())), 15) << name;
    opponent.object().destroy();
  }
}

TEST_F(CombatTest, AnOpponentCatchesUpAndFires) {
  Car2DController& player = startPlayer();
  Car2DAIController& opponent = addOpponent("1_A", -28);
  // Stops at the first loss of health, so the next line can expect the damage of exactly one
  // rocket.
  EXPECT_TRUE(runUntil([&] { return player.HealthModule.Value < player.maxHp; }, 5));
  EXPECT_FLOAT_EQ(player.HealthModule.Value, player.maxHp - opponent.WeaponModule.dmg);
  EXPECT_EQ(opponent.HealthModule.Value, opponent.HealthModule.MaxValue) << "its rocket passed through it";
  EXPECT_TRUE(runUntil([&] { return xOf(player) - xOf(opponent) < 8; }));
}

TEST_F(CombatTest, AnOpponentHoldsItsFireUnderAPauseAndFiresWhenTheRaceGoesOn) {
  Car2DController& player = startPlayer();
  Car2DAIController& opponent = addOpponent("1_A", -28);
  // Close enough behind the player to take aim at once.
  ASSERT_LE(xOf(player) - xOf(opponent), opponent.WeaponModule.Radius);
  // One frame lets the opponent take in the player before the pause begins.
  runFrames();
  world().time.scale = 0;
  // Frames still run while the time scale is 0. Eight seconds of them would be ample for a shot if
  // the opponent ignored the pause.
  runSeconds(8);
  EXPECT_EQ(rocketsInFlight(), 0u);
  world().time.scale = 1;
  EXPECT_TRUE(runUntil([&] { return player.HealthModule.Value < player.maxHp; }, 5));
}

TEST_F(CombatTest, ARammedOpponentBreaksApartAndCountsOnce) {
  Car2DController& player = startPlayer();
  Car2DAIController& opponent = addOpponent("1_B", 12);
  opponent.Turbo.Enabled = false;
  // Slowed down and without turbo, so that the player can catch up with it from 12 units behind.
  opponent.basicSpeed /= 2;
  // The value is for each part, so the opponent has 100 in all.
  opponent.HealthModule.UpdateModuleValue(50);
  // The pilot outlives the truck for a while and is then destroyed. The handle can still be asked
  // about it afterwards.
  const Handle pilot(opponent.Player());
  ASSERT_TRUE(runUntil([&] { return opponent.HealthModule.Value < opponent.HealthModule.MaxValue; }));
  EXPECT_LT(opponent.HealthLine()->localScale().x, 0.9f);
  ASSERT_TRUE(runUntil([&] { return !opponent.enabled(); }));

  EXPECT_FALSE(opponent.object().active());
  EXPECT_TRUE(findObject("DestroyedComponent"));
  EXPECT_TRUE(pilot->live());
  // The wheels live on as loose bodies. They move to the common car layer and gain an ObjectActor,
  // like other props.
  for (PhysicsBody* wheel : opponent.WheelsRigitbodies()) {
    EXPECT_TRUE(wheel->running() && wheel->object().get<ObjectActor>());
    EXPECT_EQ(wheel->object().layer, layers::kCar);
  }
  runSeconds(0.5);
  // False is the wanted result: in 3.6 seconds the player's speed must never drop below 20.
  EXPECT_FALSE(runUntil([&] { return bodyOf(player).velocity().x < 20; }, 3.6f)) << "the wreck holds the player up";
  // Some four seconds have passed since the break, and the pilot has been removed by now.
  EXPECT_FALSE(pilot->live());
  EXPECT_THAT((std::array{race().enemiesRammed, race().enemiesKilled, statistics().killsByRam}), testing::Each(1));
}

// The player on its turbo catches an opponent of the fifth location. A knock lifts the opponent a little; its speed cap
// then takes back most of the knock's forward part, so the ram meets it again as it rises, which must not lift it more.
TEST_F(CombatTest, ARamKnocksAnOpponentClearButDoesNotThrowItUp) {
  for (const auto& [lead, speedShare] : {std::pair{35.0f, 1.1f}, {50, 0.8f}, {50, 0.9f}, {35, 0.8f}, {50, 1.1f}}) {
    layTrack();
    upgrade(4, 4);
    Car2DController& player = startPlayer(4);
    // Practically endless turbo, so the key held below works for the whole eight seconds.
    player.TurboModule.barrel.MaxValue = player.TurboModule.barrel.Value = 1e6f;
    Car2DAIController& opponent = addOpponent("5_A", lead);
    // Without its turbo and weapon the opponent can neither speed away nor hurt the player.
    opponent.Turbo.Enabled = opponent.WeaponModule.Enabled = false;
    opponent.basicSpeed *= speedShare;
    setKey(Key::LeftShift, true);
    float highest = 0;
    for (int frame = 0; frame < 8 * kFramesPerSecond; ++frame) {
      runFrames();
      // The peak is taken every frame, as a truck that was thrown up may be down again by the end.
      highest = std::max(highest, opponent.object().position().y);
    }
    setKey(Key::LeftShift, false);
    // Runs a frame with the key up, so the next pair does not start with turbo held.
    runFrames();
    EXPECT_LT(highest, 30) << "lead " << lead << ", speed " << speedShare;
    // Without this check a pair that never touched would pass the height test for nothing.
    EXPECT_LT(opponent.HealthModule.Value, opponent.HealthModule.MaxValue) << "the ram never reached it";
  }
}

TEST_F(CombatTest, AVolleyCostsOneRocketPassesThroughTriggersAndKillsOnce) {
  upgrade(0, 5);
  Car2DController& player = startPlayer();
  player.EngineModule.Enabled = false;
  // A tall trigger between the two trucks, which rockets must cross without going off.
  addObject("mist", {12, 0}).add<BoxCollider>(Vec2{2, 40}).setTrigger();
  Car2DAIController& opponent = addOpponent("2_B", 35);
  opponent.EngineModule.Enabled = opponent.Turbo.Enabled = false;
  // 1.5 times the damage for each of two parts makes three times in all, matching the three
  // rockets counted in flight.
  opponent.HealthModule.UpdateModuleValue(1.5f * player.WeaponModule.dmg);
  const float stock = player.WeaponModule.barrel.Value;

  tapKey(Key::Space);
  runSeconds(0.45);
  tapKey(Key::Space);
  // Three after two presses: the first launched a whole volley and the second launched nothing.
  EXPECT_EQ(rocketsInFlight(), 3u);
  runSeconds(3);
  EXPECT_EQ(player.WeaponModule.barrel.Value, stock - 1) << "the second press fell into the cooldown";
  EXPECT_FALSE(opponent.enabled());
  EXPECT_EQ(statistics().killsByRocket, 1);
  EXPECT_EQ(race().enemiesKilled, 1);
  EXPECT_EQ(player.HealthModule.Value, player.maxHp);
}

TEST_F(CombatTest, ARocketKillCountsOnceWhenTheHitTakesTheLastOfTheHealth) {
  startPlayer();
  Car2DAIController& opponent = addOpponent("2_B", 35);
  auto& rocket = addObject("rocket", {}).add<RocketScript>();
  opponent.HealthModule.UpdateModuleValue(5); // each of its two parts, 10 in all
  // The hits add up: 9.5 of 10 leaves the opponent alive, 0.5 takes the rest and counts the kill,
  // and 5 more on the wreck must not count again.
  for (const auto& [damage, kills] : {std::pair{9.5f, 0}, {0.5f, 1}, {5.0f, 1}}) {
    rocket._damage = damage;
    rocket.AddDamage(opponent.object());
    EXPECT_EQ(statistics().killsByRocket, kills) << damage;
  }
}

TEST_F(CombatTest, RocketsHitAMovingOpponentAtAnyRange) {
  Car2DController& player = startPlayer();
  // Both trucks should be moving when the shot is fired, so the player first picks up speed.
  runSeconds(2);
  for (float lead : {10, 20, 40}) {
    Car2DAIController& opponent = addOpponent("3_C", xOf(player) + lead);
    opponent.shove({25 * 600, 0});
    runSeconds(0.5);
    // Adds a rocket for the shot, so that a round cannot fail for lack of stock.
    player.WeaponModule.Increase(1, false);
    player.Fire();
    runUntil([] { return rocketsInFlight() == 0; });
    EXPECT_NEAR(opponent.HealthModule.MaxValue - opponent.HealthModule.Value, player.WeaponModule.dmg, 1) << lead;
    // Out of the way before the next opponent appears farther ahead, where this one would stop the
    // rocket.
    opponent.object().destroy();
    runSeconds(1);
  }
}

TEST_F(CombatTest, TheLauncherFillsOnlyWhenAllowedAndReportsNoTargetWhenEmpty) {
  auto& launcher = startPlayer().WeaponModule;
  // Set directly on the value, before the listener below is added, so only the key press can raise
  // the count.
  launcher.barrel.Value = 0;
  int changes = 0;
  launcher.barrel.OnValueChangedEvent.add([&] { ++changes; });
  // Empty until the event comes, which tells a missing event from one that carries the zero point.
  std::optional<Vec2> marker;
  Car2DWeaponModuleBase::TargetEvent().add(this, [&](Vec2 point) { marker = point; });
  addOpponent("1_A", 30);
  tapKey(Key::Space);
  EXPECT_EQ(rocketsInFlight(), 0u);
  EXPECT_EQ(changes, 1);
  // An opponent stands 30 units ahead, yet the empty launcher must report the zero point, meaning
  // no target.
  EXPECT_EQ(marker, Vec2{});

  launcher.Enabled = false;
  launcher.Increase(3, false);
  EXPECT_EQ(launcher.barrel.Value, 0);
  // The second argument forces the filling through even while the launcher is disabled.
  launcher.Increase(3, true);
  EXPECT_EQ(launcher.barrel.Value, 3);
  // Adding 30 to the 3 already there must stop at the maximum.
  launcher.Increase(30, true);
  EXPECT_EQ(launcher.barrel.Value, launcher.barrel.MaxValue);
}

TEST_F(CombatTest, ThePlayerSmokesIsRevivedAndOnlyThenBreaksApart) {
  Car2DController& player = startPlayer();
  // One point more than 70% of the health, just past the mark where the heaviest smoke is
  // expected.
  player.HealthModule.ChangeHealth(-0.7f * player.maxHp - 1);
  EXPECT_TRUE(player.object().child("smoke_03")->live());
  player.HealthModule.ChangeHealth(-1000);
  runSeconds(1);
  EXPECT_FALSE(player.object().active());
  // The first loss only switches the truck off. Breaking it apart here would leave nothing to
  // revive.
  EXPECT_FALSE(findObject("DestroyedComponent"));

  race().TakeRevive = true;
  race().start(race().show());
  runSeconds(5);
  EXPECT_EQ(player.HealthModule.Value, player.maxHp);
  EXPECT_FALSE(player.object().child("smoke_03")->live());
  EXPECT_GT(bodyOf(player).velocity().x, 23);

  // Dropped on its roof, so that its body and not its wheels meets the ground.
  player.object().setPosition({xOf(player), 6});
  player.object().setAngle(180);
  runSeconds(1);
  EXPECT_LT(player.HealthModule.Value, player.maxHp - 4) << "its body is hurt by contacts again";
  player.HealthModule.ChangeHealth(-1000);
  runSeconds(1);
  EXPECT_FALSE(player.enabled());
  // The revive was used up above, so this second loss breaks the truck into a wreck.
  EXPECT_TRUE(findObject("DestroyedComponent"));
  // One for each of the two wheels that came loose.
  EXPECT_EQ(findComponents<ObjectActor>().size(), 2u);
}

TEST_F(CombatTest, PropsSeeEachTruckOnTheLayersThatTheyLookFor) {
  struct Gate : Component, ContactListener {
    std::set<std::string> seen;
    void onTriggerBegin(Collider& other) override {
      // The set drops repeats and sorts the names, so the expected lists below must be in
      // alphabetical order.
      seen.insert(std::string(other.object().layer.name()) + '/' + other.object().tag);
    }
  };
  auto& gate = addObject("gate", {30, 0}).add<BoxCollider>(Vec2{1, 20}).setTrigger().object().add<Gate>();
  startPlayer();
  runSeconds(3);
  // Empties the set as it is read, so that the second list holds only what the opponent brought.
  EXPECT_THAT(std::exchange(gate.seen, {}),
              testing::ElementsAre("Car/Untagged", "MainCar/CarMainChild", "Ram/CarMainChild", "Wheel/Untagged",
                                   "Wheels/Untagged"));
  addOpponent("1_D", 0);
  runSeconds(3);
  EXPECT_THAT(gate.seen,
              testing::ElementsAre("Car/Untagged", "EnemyCar/CarEnemy", "Wheel/Untagged", "Wheels/Untagged"));
}

TEST_F(CombatTest, TheSpareStockHandsOutRocketsThatAreNotInFlight) {
  RocketsPool& stock = RocketsPool::instance();
  // Before Init the stock is empty and hands out nothing.
  EXPECT_FALSE(stock.GetRocket());
  stock.Init(2, 15, 50, 30, "game_rocket2");
  PhysicsBody* first = stock.GetRocket();
  first->object().get<RocketScript>()->Go({0, 5}, nullptr, false);
  // The rocket just launched must be missing from the list of those ready to use.
  EXPECT_THAT(stock.GetRockets(), testing::AllOf(testing::SizeIs(24), testing::Not(testing::Contains(first))));
  // Getting the same rocket back shows that it returns to the stock for use again once its flight
  // is over.
  EXPECT_TRUE(runUntil([&] { return stock.GetRocket() == first; }, 1)) << "it comes down and hits the ground";
}

} // namespace
} // namespace rivet
