/*
 * Drives trucks over made-up ground and measures what comes of it, from lap times and damage to
 * flips, tilt steering and trucks on show. A test lays a track, starts the player's truck, posts
 * input and steps the world, then reads the truck, its modules and the race manager. Laying a
 * track loads the scene afresh, so references to trucks on the track before must not be used after
 * it; the measuring helpers therefore hand back plain numbers.
 */
#include "vehicle/TruckTest.h"

#include "app/config/Config.h"
#include "vehicle/CarObserver.h"
#include "vehicle/DisplayTruck.h"
#include "vehicle/rockets/RocketScript.h"

namespace rivet {
namespace {

/// A ramp of 35 degrees at `lip`, with a drop behind it.
float ramp(float x, float lip) {
  // Here along runs from 0 at the foot to 16 at the lip. The curve along * along / 20 reaches 5
  // with slope 1 at 10, where the straight part along - 5 takes over without a kink. Scaled by
  // 0.7, the lip stands at 0.7 * 11 = 7.7, and past it the height is 0 again.
  const float along = x - lip + 16;
  return along < 0 || along > 16 ? 0 : 0.7f * (along < 10 ? along * along / 20 : along - 5);
}

float hillsAndJumps(float x) { return ramp(x, 250) + ramp(x, 600) + 1.5f * (1 - std::cos(toRadians(x * 6))); }

class DrivingTest : public TruckTest {
protected:
  struct Figures {
    float seconds, health, rocketDamage, ramDamage;
  };

  // The health is copied out before volley and ram load new scenes and leave the player reference
  // stale. A truck that has not passed x = 1000 within 60 seconds gets INFINITY, which fails the
  // caller's time limit.
  Figures drive(int truck, int level) {
    layTrack(hillsAndJumps);
    upgrade(truck, level);
    const Car2DController& player = startPlayer(truck);
    const float seconds = runUntil([&] { return xOf(player) > 1000; }, 60).value_or(INFINITY);
    const float health = player.maxHp;
    return {seconds, health, volley(truck, level), ram(truck, level)};
  }

  /// Parked on flat ground, with health to spare.
  Car2DAIController& addTarget(float x) {
    Car2DAIController& opponent = addOpponent("1_B", x);
    opponent.EngineModule.Enabled = opponent.Turbo.Enabled = false;
    opponent.HealthModule.UpdateModuleValue(100000);
    return opponent;
  }

  /// What one press of the fire key takes from an opponent, from a standing start.
  float volley(int truck, int level) {
    layTrack();
    upgrade(truck, level);
    Car2DController& player = startPlayer(truck);
    player.EngineModule.Enabled = false;
    const Car2DAIController& opponent = addTarget(30);
    const float full = opponent.HealthModule.Value;
    player.WeaponModule.Increase(1, false);
    player.Fire();
    // runUntil tests its condition before the first frame, so without this wait it could find no
    // rocket yet and return at once.
    runSeconds(0.1f);
    runUntil([] { return findComponents<RocketScript>().empty(); }, 5);
    return full - opponent.HealthModule.Value;
  }

  /// What the truck takes from an opponent in the first second after it runs into it at its cruising speed.
  float ram(int truck, int level) {
    layTrack();
    upgrade(truck, level);
    startPlayer(truck);
    const Car2DAIController& opponent = addTarget(150);
    const float full = opponent.HealthModule.Value;
    if (!runUntil([&] { return opponent.HealthModule.Value < full; }, 15))
      return 0;
    runSeconds(1);
    return full - opponent.HealthModule.Value;
  }

  Figures lap(int truck, int level) {
    const Figures figures = drive(truck, level);
    RecordProperty(fmt::format("truck{}_level{}", truck, level),
                   fmt::format("{:.1f} s, health {}, volley {}, ram {:.0f}", figures.seconds, figures.health,
                               figures.rocketDamage, figures.ramDamage));
    return figures;
  }
};

TEST_F(DrivingTest, EveryTruckFinishesAndItsTopLevelIsFasterTougherAndHitsHarder) {
  for (int truck = 0; truck < kTruckCount; ++truck) {
    SCOPED_TRACE(truck);
    const Figures stock = lap(truck, 0);
    // Levels count from 1 and 0 is stock, so the number of entries in the engine table is also the
    // top level.
    const Figures best = lap(truck, int(Config::carSettings(truck).Engine.size()));
    EXPECT_LT(stock.seconds, 45);
    EXPECT_LT(best.seconds, stock.seconds * 0.9f);
    EXPECT_GT(best.health, stock.health * 1.5f);
    EXPECT_GT(best.rocketDamage, stock.rocketDamage * 1.1f);
    EXPECT_GT(best.ramDamage, stock.ramDamage * 2);
  }
}

TEST_F(DrivingTest, ItPullsAwayAtOnceAndTheTurboKicksUntilItIsDry) {
  layTrack();
  Car2DController& player = startPlayer();
  EXPECT_NEAR(xOf(player), 0, 0.05) << "the brake held it";
  runSeconds(1.5);
  EXPECT_NEAR(bodyOf(player).speed(), 25, 1.5);

  setKey(Key::LeftShift, true);
  runSeconds(1);
  EXPECT_GT(bodyOf(player).speed(), 42);
  runSeconds(6);
  EXPECT_EQ(player.TurboModule.barrel.Value, 0);
  EXPECT_NEAR(bodyOf(player).speed(), 25, 1.5);
}

// A truck that rams up over a rival can fly on tipped far nose up, with nothing pressed; the turbo then lifts it at
// about twice gravity's pull, and the speed cap holds back only the forward part. Off the 35-degree ramp the turbo
// still stretches the jump as it did.
TEST_F(DrivingTest, AHeldTurboStretchesAJumpButNeverFliesTheTruckOutOfTheWorld) {
  struct Case {
    const char* name;
    float lip;
    /// Nose up, in degrees; none for a truck that drives up the ramp itself.
    std::optional<float> tipped;
    float shortestLanding;
  };
  for (const auto& [name, lip, tipped, shortestLanding] :
       {Case{"tipped in the air", 0, 85, 0}, Case{"ramp", 100, std::nullopt, 145}}) {
    SCOPED_TRACE(name);
    layTrack([lip](float x) { return lip > 0 ? ramp(x, lip) : 0; });
    upgrade(0, 5);
    Car2DController& player = startPlayer();
    setKey(Key::LeftShift, true);
    if (tipped) {
      runFrames();
      player.object().setPosition({0, 6});
      player.object().setAngle(*tipped);
      // All parts get the same velocity and no spin; if one alone were set, the others would hold
      // it back through their joints.
      for (PhysicsBody* part : player.BodyRegitBodyes()) {
        part->setVelocity({45, 8});
        part->setSpin(0);
      }
    }
    float highest = 0;
    std::optional<float> landing;
    for (int frame = 0; frame < 20 * kFramesPerSecond && !landing; ++frame) {
      runFrames();
      highest = std::max(highest, player.object().position().y);
      // Landing counts only after the truck has been above 10, so the drive along the ground
      // before the jump is not mistaken for it. A lower jump leaves landing empty and fails the
      // ASSERT.
      if (highest > 10 && player.object().position().y < 4)
        landing = xOf(player);
    }
    setKey(Key::LeftShift, false);
    RecordProperty(name, fmt::format("highest {:.0f}, landed at {:.0f}", highest, landing.value_or(-1)));
    // The ground stays under 70, and the top of the world is 130 above that.
    EXPECT_LT(highest, 130);
    ASSERT_TRUE(landing) << "it came down again";
    EXPECT_GT(*landing, shortestLanding);
  }
}

TEST_F(DrivingTest, APauseBurnsNoFuelAndAKeyLetGoUnderItIsNoticed) {
  layTrack();
  Car2DController& player = startPlayer();
  setKey(Key::LeftShift, true);
  runFrames(10);
  world().time.scale = 0;
  const float fuel = player.TurboModule.barrel.Value;
  // The turbo must have burnt something already, or the last check would also hold if it had never
  // fired. That check covers both the 30 frames under the pause and the 30 after it.
  EXPECT_LT(fuel, player.TurboModule.barrel.MaxValue);
  runFrames(30);
  setKey(Key::LeftShift, false);
  runFrames();
  world().time.scale = 1;
  runFrames(30);
  EXPECT_EQ(player.TurboModule.barrel.Value, fuel);
}

TEST_F(DrivingTest, AFlipEitherWayFitsIntoAJumpAndCountsOnce) {
  for (const auto& [key, count] : {std::pair{Key::Left, -1}, {Key::Right, 1}}) {
    layTrack([](float x) { return ramp(x, 80); });
    Car2DController& player = startPlayer();
    runUntil([&] { return xOf(player) > 82; });
    setKey(key, true);
    // Letting go at 335 leaves the last 25 degrees to the spin the truck already has.
    runUntil([&] { return std::abs(player.object().angle()) > 335; });
    setKey(key, false);
    runSeconds(3);
    EXPECT_EQ(race().flipsCount, 1);
    EXPECT_EQ(player.object().get<CarObserver>()->FlipCountWithDir(), count);
    EXPECT_EQ(player.HealthModule.Value, player.maxHp) << "it came down on its wheels";
    EXPECT_EQ(takeWarnings(), "") << "a flip prints nothing on the player's terminal";
  }
}

TEST_F(DrivingTest, TheFlipCountStopsAtItsLimitAndStartsAgainTheOtherWay) {
  layTrack();
  Car2DController& player = startPlayer(0, {0, 2000});
  auto& observer = *player.object().get<CarObserver>();
  // Three more flips the same way bring 126 to 127 and leave it there, while the race manager
  // counts on to 3. The first flip the other way restarts at -1 instead of taking one off.
  // Starting at height 2000 leaves time for all four.
  observer.SetFlipCountWithDir(126);
  player.rotationUse = 1;
  runUntil([&] { return race().flipsCount == 3; });
  EXPECT_EQ(observer.FlipCountWithDir(), 127);
  player.rotationUse = -1;
  runUntil([&] { return race().flipsCount == 4; });
  EXPECT_EQ(observer.FlipCountWithDir(), -1);
}

TEST_F(DrivingTest, EveryTruckRollsBackFromItsRoofWithEitherKey) {
  for (int truck = 0; truck < kTruckCount; ++truck) {
    for (Key key : {Key::Left, Key::Right}) {
      layTrack();
      Car2DController& player = startPlayer(truck, {0, 4});
      player.object().setPosition({0, 3});
      player.object().setAngle(180);
      runSeconds(1);
      setKey(key, true);
      // Upright can read as 0 or as a full turn, depending on the key; signedAngle folds both to
      // about 0.
      EXPECT_TRUE(runUntil([&] { return std::abs(signedAngle(player.object().angle())) < 40; }, 1.5f)) << truck;
      setKey(key, false);
      runSeconds(3);
      EXPECT_GT(bodyOf(player).velocity().x, 20) << truck;
      EXPECT_GT(player.HealthModule.Value, player.maxHp * 0.8f) << truck;
    }
  }
}

TEST_F(DrivingTest, TiltTurnsTheTruckInProportion) {
  layTrack();
  progress().settings().isTilt = true;
  Car2DController& player = startPlayer(0, {0, 500});
  const float fullRate = player.SuspensionModule.RotationAcceleration;
  // Each pair is a tilt and the expected share of the full turning rate. 0.3 gives -0.6, twice the
  // tilt with the sign turned; -0.9 would give 1.8 but stops at 1. A tilt of 0.1 is too small to
  // steer, so the truck in the air keeps the spin of the case before, and the order of the cases
  // matters.
  for (const auto& [tilt, share] : {std::pair{0.3f, -0.6f}, {-0.9f, 1.0f}, {0.1f, 1.0f}}) {
    input().post(TiltEvent{tilt});
    runFrames(40);
    EXPECT_NEAR(bodyOf(player).spin() / fullRate, share, 0.25) << tilt;
  }
}

TEST_F(DrivingTest, TheTournamentLendsItsStartValuesButNotItsUpgrades) {
  layTrack();
  progress().levels().isTurnire = true;
  progress().GetCar(0).armorActLev = 2;
  const Car2DController& player = startPlayer(0);
  // Level 2 is the second entry, hence Health[1], taken from truck 0's own table, while the top
  // speed is the tournament truck's.
  EXPECT_EQ(player.EngineModule.MaxSpeed, Config::carStartValues(kTournamentTruck)._engine.MaxSpeed);
  EXPECT_EQ(player.maxHp, 2 * Config::carSettings(0).Health[1]) << "both parts get the table's figure";
}

TEST_F(DrivingTest, ATruckOnShowStaysPutAndBobsOnlyWhenSprung) {
  layTrack();
  for (Showing showing : {Showing::Sprung, Showing::Still}) {
    Object& truck = spawnDisplayTruck(5, addObject("stand"), {0, 2.2f}, showing).object();
    runSeconds(2);
    float lowest = INFINITY, highest = 0;
    for (int frame = 0; frame < 120; ++frame) {
      runFrames();
      lowest = std::min(lowest, truck.position().y);
      highest = std::max(highest, truck.position().y);
    }
    EXPECT_NEAR(truck.position().x, 0, 0.05);
    EXPECT_NEAR(lowest, 2, 0.3);
    EXPECT_EQ(highest - lowest > 0.05f, showing == Showing::Sprung);
  }
}

} // namespace
} // namespace rivet
