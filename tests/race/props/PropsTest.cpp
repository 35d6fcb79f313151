/*
 * Races a truck over one prop at a time and checks what the prop does to the truck, and what the
 * truck does to the prop. Helpers write the section as text, open builds a race around it, and
 * drive reports height, speed, damage and whether the finish was reached. Callbacks passed to
 * drive watch a prop frame by frame, for states that are gone again by the end. Changes to the
 * race or the truck must follow open, which starts a fresh session.
 */
#include "PropTrack.h"
#include "app/ProgressManager.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/Particles.h"
#include "engine/render/SpriteRenderer.h"
#include "race/props/BirdScript.h"
#include "race/props/Boosts.h"
#include "race/props/BoostsPool.h"
#include "race/props/ObjectActor.h"
#include "race/props/ShipAnimation.h"
#include "race/props/SpikeController.h"
#include "race/props/Water.h"

#include <fmt/core.h>

namespace rivet {
namespace {

// Extra parameters must bring their own leading comma. For example, "Axe" with ", period = 60"
// gives { flat = 40, put.Axe = { at = 10, period = 60 } }. The doubled braces are how fmt writes a
// single one.
std::string onFlat(std::string_view prop, std::string_view more = {}) {
  return fmt::format("{{ flat = 40, put.{} = {{ at = 10{} }} }}", prop, more);
}

// The prop starts at the edge and is as long as the pit, so it spans all 18 of it.
std::string overPit(std::string_view prop) {
  return fmt::format("{{ pit = 18, depth = 8, put.{} = {{ at = 0, length = 18 }} }}", prop);
}

TEST_F(PropTrack, HazardsHurtThePlayerAndLetItPass) {
  const std::pair<const char*, const char*> hazards[] = {
      {"Spikes", ""},  {"LavaVent", ""}, {"Axe", ", period = 60"},   {"Saw", ", period = 600"},
      {"Mine", ""},    {"GasLeak", ""},  {"prop_tnt", ""},           {"FallingBlock", ""},
      {"Boulder", ""}, {"Icicle", ""},   {"Fireball", ", lead = 23"}};
  for (const auto& [prop, parameters] : hazards) {
    open(onFlat(prop, parameters));
    const Run run = drive();
    EXPECT_TRUE(run.finished) << prop;
    // Both bounds matter: below 5 the hazard has hardly touched the truck, and above 40 it takes
    // too much for something the player is meant to survive.
    EXPECT_GE(run.damage, 5) << prop;
    EXPECT_LE(run.damage, 40) << prop;
  }
}

TEST_F(PropTrack, LaunchersThrowTheTruckAndPadsSpeedItUp) {
  open("{ flat = 40 }");
  // The same length of flat without a prop is the yardstick. Throws and boosts are judged by how
  // far they exceed it, not by fixed heights or speeds.
  const Run plain = drive();
  for (const char* prop : {"Ramp", "SeeSaw", "FlipRamp", "GravityPad", "Piston"}) {
    open(onFlat(prop));
    const Run run = drive();
    EXPECT_TRUE(run.finished) << prop;
    EXPECT_GT(run.highest, plain.highest + 0.8f) << prop;
  }
  for (const char* prop : {"BoostPad", "MagicCircle"}) {
    open(onFlat(prop));
    EXPECT_GT(drive().fastest, plain.fastest + 5) << prop;
  }
}

TEST_F(PropTrack, BridgesCarryATruckOverAPitThatWouldTakeIt) {
  open("{ pit = 18, depth = 8 }");
  // The bare pit has to swallow the truck first, otherwise crossing with a bridge would prove
  // nothing.
  ASSERT_LT(drive().lowest, 0);
  for (const char* prop : {"RopeBridge", "IceBridge", "Drawbridge", "MagicBridge", "Floes"}) {
    open(overPit(prop));
    const Run run = drive();
    EXPECT_TRUE(run.finished) << prop;
    EXPECT_GT(run.lowest, 0.5f) << prop;
    EXPECT_EQ(run.damage, 0) << prop;
  }
}

TEST_F(PropTrack, WhatWaitsForATruckMovesOnlyWhenOneComes) {
  // Each gauge is signed so that the expected movement makes it grow. A windmill turning from 0 to
  // -90 degrees reads as +90, and a floe that sinks by 0.05 reads as +0.05.
  const struct {
    std::string section;
    const char* part;
    float (*measure)(const Object&);
    float leastChange;
  } cases[] = {
      {onFlat("Gate"), "prop_gate", [](const Object& o) { return o.position().y; }, 4.9f},
      {onFlat("Windmill"), "Hub", [](const Object& o) { return -o.angle(); }, 90},
      {onFlat("RisingBlocks"), "w1_block", [](const Object& o) { return o.position().y; }, 4},
      {onFlat("FlipRamp"), "prop_plank", [](const Object& o) { return o.angle(); }, 19.9f},
      {onFlat("MagicCircle"), "prop_magic_circle", [](const Object& o) { return o.localScale().x; }, 0.64f},
      {onFlat("Burner"), "burner", [](const Object& o) { return float(o.get<Particles>()->count()); }, 5},
      {onFlat("LavaVent"), "lava_jet", [](const Object& o) { return float(o.get<Particles>()->count()); }, 1},
      {overPit("Drawbridge"), "prop_seesaw", [](const Object& o) { return -o.angle(); }, 79.9f},
      {overPit("MagicBridge"), "Platform", [](const Object& o) { return o.localScale().x; }, 0.79f},
      {overPit("IceBridge"), "Piece", [](const Object& o) { return -o.position().y; }, 0.2f},
      {overPit("Floes"), "w3_floe", [](const Object& o) { return -o.position().y; }, 0.05f},
  };
  for (const auto& [section, name, measure, leastChange] : cases) {
    open(section);
    const Object& moving = part(name);
    const float before = measure(moving);
    float early = 0, change = 0;
    const Run run = drive([&, &gauge = measure] {
      // Growth counts as early while the truck is more than 30 short of the section, and as a
      // response after that. Both start at zero, so movement the wrong way shows up as no change.
      float& most = race().car->position().x < origin - 30 ? early : change;
      most = std::max(most, gauge(moving) - before);
    });
    EXPECT_TRUE(run.finished) << section;
    // A little settling is allowed before the truck is near.
    EXPECT_LT(early, 0.04f) << section;
    EXPECT_GE(change, leastChange) << section;
  }
}

TEST_F(PropTrack, WhatMovesByItselfKeepsToItsRangeAndStandsStillUnderAPause) {
  const struct {
    const char* prop;
    const char* part;
    bool turns;
    float leastRange, mostRange;
  } cases[] = {{"Axe", "prop_axe", true, 110, 150},
               {"Saw", "Blade", false, 1.15f, 1.3f},
               {"MovingPlatform", "Platform", false, 1.95f, 2.1f},
               {"RockingPlatform", "Platform", true, 15.9f, 16.1f},
               {"FloatingBlock", "w1_block", false, 4, 7},
               {"MagicCircle", "prop_magic_circle", true, 180, 240}};
  for (const auto& [prop, name, turns, leastRange, mostRange] : cases) {
    // Near enough to the start to be switched on.
    open(fmt::format("{{ flat = 10, put.{} = -45 }}", prop));
    awaitStart();
    // The truck is taken away once the race runs, so that nothing but the prop's own motion is
    // recorded.
    truck().object().setActive(false);
    const Object& moving = part(name);
    const auto measure = [&, angular = turns] { return angular ? moving.angle() : moving.position().y; };
    std::vector<float> seen;
    for (int frame = 0; frame < 12 * kFramesPerSecond; ++frame) {
      session.frame();
      seen.push_back(measure());
    }
    const auto [low, high] = std::ranges::minmax(seen);
    // Too small a range means the prop is stuck or slow, too large that it leaves its path. The
    // saw blade, for one, must travel between 1.15 and 1.3 in height.
    EXPECT_THAT(high - low, testing::AllOf(testing::Ge(leastRange), testing::Le(mostRange))) << prop;
    world().time.scale = 0;
    session.wait(0.4);
    // The comparison is exact: even a tiny step during the pause fails.
    EXPECT_EQ(measure(), seen.back()) << prop;
  }
}

TEST_F(PropTrack, NothingHoldsATruckThatComesToAStopAtIt) {
  const std::string sections[] = {onFlat("Spikes"),
                                  onFlat("Axe"),
                                  onFlat("SeeSaw"),
                                  onFlat("Gate"),
                                  onFlat("FallingBlock"),
                                  onFlat("FloatingBlock"),
                                  onFlat("MovingPlatform"),
                                  onFlat("Platform", ", up = 1.5"),
                                  onFlat("Platform", ", up = 3.4"),
                                  onFlat("Awning", ", up = 3.4"),
                                  overPit("Aqueduct"),
                                  onFlat("w6_car_b", ", count = 3, every = 5"),
                                  onFlat("w2_stone", ", count = 3, stack = 3, storey = 1.8"),
                                  overPit("RopeBridge"),
                                  "{ pool = 30, depth = 3 }"};
  for (const std::string& section : sections) {
    open(section);
    bool stopped = false;
    const Run run = drive([&] {
      // The exchange is reached only past the mark and yields false just once, so the truck is
      // halted a single time. It must then get over the prop from a standstill, as props on the
      // flat stand at 10 and the halt comes soon after 5.
      if (race().car->position().x > origin + 5 && !std::exchange(stopped, true))
        for (PhysicsBody* body : truck().BodyRegitBodyes())
          body->setVelocity({});
    });
    EXPECT_TRUE(run.finished) << section;
  }
}

TEST_F(PropTrack, OpponentsGetThroughTheSameProps) {
  open(R"({ flat = 150, put = { Gate = 0, Axe = 25, SeeSaw = 50, FallingBlock = 100, w1_wall = 125 } })", {},
       Field::WithOpponents);
  const auto opponents = findComponents<Car2DAIController>(Search::All);
  // Without opponents the height check would pass by itself, so an empty list ends the test.
  ASSERT_FALSE(opponents.empty());
  float highest = 0;
  const Run run = drive([&] {
    for (const Car2DAIController* opponent : opponents)
      if (opponent->object().active() && opponent->enabled())
        highest = std::max(highest, opponent->object().position().y);
  });
  EXPECT_TRUE(run.finished);
  // The limit shows that none was flung into the air by a prop.
  EXPECT_LT(highest, 12);
  EXPECT_TRUE(
      std::ranges::any_of(opponents, [this](auto* each) { return each->object().position().x > origin + 125; }));
}

TEST_F(PropTrack, EveryObstacleBreaksAndCountsOnce) {
  const DataNode obstacles = DataNode::load("config/obstacles.toml");
  // The cases come from the configuration, so a newly added standing obstacle is tested without
  // touching this code.
  for (const DataNode& entry : obstacles.items("standing")) {
    open(onFlat(entry.key()), {.upgrades = 5});
    Object& obstacle = part(entry.key());
    const auto& picture = *obstacle.get<SpriteRenderer>();
    if (entry.get<std::string>("look", "stages") == "stages") {
      // One point less than the full health leaves the obstacle standing with a single point,
      // which must show the second picture.
      obstacle.get<ObjectActor>()->OnHit(entry.get<float>("health") - 1, false);
      EXPECT_EQ(picture.spriteName(), entry.key() + "_2");
    }
    EXPECT_TRUE(drive().finished) << entry.key();
    // Zero health marks an obstacle that cannot break. It must keep its first picture and stay
    // between -0.5 and 2.5 in height, so neither sunk nor thrown.
    if (entry.get<int>("health") == 0) {
      EXPECT_EQ(picture.spriteName(), entry.key() + "_1");
      EXPECT_NEAR(obstacle.position().y, 1, 1.5) << entry.key();
    } else {
      EXPECT_EQ(obstacle.get<ObjectActor>()->Health, 0) << entry.key();
      // An entry counts as crashed unless it says otherwise. The total of exactly 1 also shows
      // that repeated contact adds nothing.
      EXPECT_EQ(race().obstaclesCrashed, entry.get("counts", true) ? 1 : 0) << entry.key();
    }
  }
}

TEST_F(PropTrack, PickupsAreTakenOnceAndOnlyInTheRace) {
  // The first coin lies 74 before the section, where the truck is before the start. Its 100 must
  // never reach the total, which ends at 7.
  open("{ flat = 40, put.Coin = [{ at = -74, amount = 100 }, { at = 5, amount = 7 }], put.Health = { at = 20, amount = "
       "10 } }");
  session.wait(0.5);
  const Boosts& underTheTruck = *part("Coin").get<Boosts>();
  ASSERT_TRUE(underTheTruck.Take);
  awaitStart();
  truck().HealthModule.ChangeHealth(-truck().HealthModule.MaxValue / 2);
  // Half the health is taken away and the pickup returns a tenth of the maximum, so 0.5 - 0.1 =
  // 0.4 of it is still missing.
  EXPECT_NEAR(drive().damage, truck().HealthModule.MaxValue * 0.4f, 0.01f);
  EXPECT_EQ(race().coins, 7);
}

TEST_F(PropTrack, PickupsFromCodeAreAppliedAtOnceAndReused) {
  open("{ flat = 40 }");
  awaitStart();
  for (float amount : {3.0f, 4.0f})
    BoostsPool::AddBoost(BoostKind::Coin, amount, true, {amount, 20});
  EXPECT_EQ(race().coins, 7);
  const auto made = findComponents<Boosts>(Search::All);
  // Two boosts from a single object show that the first was free again when the second was asked
  // for. It therefore sits at the second position, (4, 20).
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0]->object().position(), Vec2(4, 20));
  EXPECT_FALSE(made[0]->object().active());
}

TEST_F(PropTrack, NitroAndRocketsAreTakenByTheTruckThatDrivesThroughThem) {
  open("{ flat = 40, put = { Nitro = 10, Rocket = 25 } }");
  awaitStart();
  Car2DModuleBase::Barrel& turbo = truck().TurboModule.barrel;
  Car2DModuleBase::Barrel& rockets = truck().WeaponModule.barrel;
  for (Car2DModuleBase::Barrel* store : {&turbo, &rockets}) {
    // Refilling is switched off and both stores are emptied, so whatever they hold at the end came
    // from the pickups.
    store->Restore = false;
    store->Value = 0;
  }
  EXPECT_TRUE(drive().finished);
  EXPECT_NEAR(turbo.Value, turbo.MaxValue * 0.25f, 0.01f);
  EXPECT_EQ(rockets.Value, 2);
}

TEST_F(PropTrack, EruptionsGoOffForATruckAndGoOutByThemselves) {
  const struct {
    std::string section;
    std::vector<const char*> blasts;
    bool groundExplosion;
  } cases[] = {{onFlat("LavaVent"), {"lava_jet"}, true},
               {onFlat("Burner"), {"burner"}, false},
               {onFlat("Burner", ", gas = true"), {"gas_jet"}, false}};
  for (const auto& [section, blasts, groundExplosion] : cases) {
    open(section);
    std::vector<Object*> shown;
    // The blasts are collected before the drive, inactive ones included, because they are not
    // showing yet.
    for (const char* name : blasts)
      findObject("Objects")->forEachObject(
          [&](Object& o) {
            if (o.name == name)
              shown.push_back(&o);
          },
          Search::All);
    // A check over an empty list would succeed at once, so a misspelt name has to be caught here.
    ASSERT_FALSE(shown.empty()) << section;
    bool wentOff = false, erupted = false;
    drive([&] {
      // All the blasts must be active in the same frame. Once seen, the result sticks, even though
      // they go out again later.
      wentOff = wentOff || std::ranges::all_of(shown, &Object::active);
      erupted = erupted || findObject("GroundExplosion") != nullptr;
    });
    EXPECT_TRUE(wentOff) << section;
    // Compared with the expected value both ways, so a burner that sets off a ground explosion
    // fails too.
    EXPECT_EQ(erupted, groundExplosion) << section;
    session.wait(3.5);
    EXPECT_TRUE(std::ranges::none_of(shown, &Object::active)) << section;
  }
}

TEST_F(PropTrack, ASpikeIsReadyAgainAfterItHasStruck) {
  open(onFlat("Spikes"));
  const SpikeController& spike = *part("Spike").get<SpikeController>();
  bool rose = false;
  drive([&] { rose = rose || spike.isFly; });
  EXPECT_TRUE(rose);
  // Having risen is not enough: the flag must have dropped again by the end of the drive.
  EXPECT_FALSE(spike.isFly);
}

TEST_F(PropTrack, BirdsWaitUntilSeenAndFallWhenHitAndAMirageVanishes) {
  for (const char* flock : {"Birds", "Bats"}) {
    open(fmt::format("{{ flat = 40, put = {{ {} = 10, Mirage = 30 }} }}", flock));
    // The wall is expected to be destroyed during the drive. A handle can be asked afterwards
    // whether its object still exists, which a plain reference could not tell.
    const Handle wall(part("Mirage").child("Trigger"));
    const BirdScript& lowest = *part("Bird").get<BirdScript>();
    const Vec2 roost = lowest.object().position();
    awaitStart();
    // The bird must not have moved at all between the opening of the scene and the start of the
    // race.
    EXPECT_EQ(lowest.object().position(), roost) << flock;
    drive();
    EXPECT_FALSE(lowest.isLive) << flock;
    EXPECT_LT(lowest.object().position().y, roost.y) << flock;
    EXPECT_FALSE(wall) << flock;
  }
}

TEST_F(PropTrack, APoolFitsItsBasinAndATruckMakesWavesInIt) {
  open("{ pool = 30, depth = 3 }");
  Water& water = *part("Water").get<Water>();
  ASSERT_TRUE(water.Inited);
  // The first point of the water must lie a little inside the section, between 0.1 and 6 from its
  // edge.
  EXPECT_THAT(water.xpositions.front() - origin, testing::AllOf(testing::Gt(0.1f), testing::Lt(6)));
  float wave = 0;
  // The wave is measured as the deepest dip below the resting height in any frame. It has to be
  // visible, yet less than 2 deep.
  drive([&] { wave = std::max(wave, water.baseheight - std::ranges::min(water.ypositions)); });
  EXPECT_THAT(wave, testing::AllOf(testing::Gt(0.1f), testing::Lt(2)));
}

TEST_F(PropTrack, TheShipsDropTheTruckAndFetchIt) {
  open("{ flat = 20 }", {.location = 5}, Field::WithOpponents);
  EXPECT_FALSE(race().car->active());
  // Set while the truck is still hidden, the flag must be used up by the time the race starts.
  race().addRoketVideoForNEmesis = true;
  session.wait(5);
  awaitStart();
  EXPECT_NEAR(race().car->position().x, 0, 0.5) << "no head start";
  for (const Car2DAIController* opponent : findComponents<Car2DAIController>(Search::All))
    EXPECT_EQ(opponent->HealthModule.Value, opponent->HealthModule.MaxValue);
  EXPECT_TRUE(race().car->active());
  EXPECT_FALSE(race().addRoketVideoForNEmesis);

  EXPECT_TRUE(drive().finished);
  session.wait(1);
  EXPECT_TRUE(part("FinishShip").get<ShipAnimation>()->isFinished);
  // At the end the truck has become part of the ship and is switched off, so it leaves together
  // with it.
  EXPECT_TRUE(race().car->isWithin(part("spawnloc")));
  EXPECT_FALSE(race().car->active());
  for (const Car2DAIController* opponent : findComponents<Car2DAIController>())
    EXPECT_FALSE(opponent->enabled());
}

TEST_F(PropTrack, TheFinishEffectsPlayOnWhenTheGameHasStopped) {
  open("{ flat = 20 }");
  EXPECT_FALSE(part("Cannon").active());
  drive();
  session.wait(0.2);
  world().time.scale = 0;
  const Particles& confetti = *part("Cannon").get<Particles>();
  // The bounds are copied, since the comparison needs their value from before the wait. Growth at
  // a time scale of zero shows that the confetti does not depend on game time.
  const Rect before = confetti.bounds();
  session.wait(0.2);
  EXPECT_GT(confetti.bounds().max.y, before.max.y + 0.5f);
}

TEST_F(PropTrack, AHintIsAskedForOnceAndOnlyInTheTutorial) {
  for (const bool tutorial : {false, true}) {
    open(onFlat("TutorialTrigger", ", hint = 'rocket'"));
    if (tutorial) {
      // The tutorial state is set only after open, which prepares the race anew. Clearing the
      // record makes the hint count as not yet shown.
      progress().levels().active_level = 1;
      progress().tutorial() = {};
    }
    std::vector<TutorialType> hints;
    // Other listeners are removed, so this one alone answers the hint. It sets the time scale to 1
    // so that the drive can carry on.
    race().onShowTutorial.clear();
    race().onShowTutorial.add([&hints](TutorialType hint) {
      hints.push_back(hint);
      world().time.scale = 1;
    });
    drive();
    // The constructor takes a count and a value: one rocket hint in the tutorial, an empty list
    // otherwise.
    EXPECT_EQ(hints, std::vector(tutorial ? 1 : 0, TutorialType::rocket));
  }
}

} // namespace
} // namespace rivet
