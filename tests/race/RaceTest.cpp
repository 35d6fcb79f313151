/*
 * Runs whole races in play sessions and checks what the player would meet: the start, places,
 * wrecks, revives, results and what comes into view. Small tracks are registered as scenes at the
 * top, and the fixture prepares progress, starts one of them and, on request, answers the prompts
 * until the race has started. The long runs instead hand a callback to the race runner, which lets
 * a watcher compare one frame with the last and collect oddities as text. An empty list at the end
 * is then the pass, and a failure names the objects at fault.
 */
#include "app/Game.h"
#include "app/GameManager.h"
#include "app/ProgressManager.h"
#include "app/SceneNames.h"
#include "engine/core/Catalogue.h"
#include "engine/core/Scenes.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/MemoryTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Stage.h"
#include "engine/storage/Preferences.h"
#include "engine/terrain/Terrain.h"
#include "playtest/race/Racing.h"
#include "race/AIMove.h"
#include "race/ObjectsActivator.h"
#include "race/RaceManager.h"
#include "race/backdrop/ParallaxSystem.h"
#include "race/layout/RaceScene.h"
#include "race/props/Boosts.h"
#include "race/props/ObjectActor.h"
#include "race/track/Location.h"
#include "race/track/Track.h"
#include "support/PlayTest.h"
#include "vehicle/Car2DAIController.h"
#include "vehicle/Car2DController.h"

#include <fmt/format.h>

#include <map>
#include <set>

namespace rivet {
namespace {

using playtest::Skill;

// The text is parsed when the scene is built, so each start reads it afresh. The lambda copies
// both strings because the caller's are gone by then. The scenery comes from location 1, whatever
// the name says.
void registerTrack(const std::string& name, const std::string& sections) {
  registerScene(name, [=](Object& scene) {
    buildRaceScene(scene, Track::read(DataNode::parse("section = [" + sections + "]", name)), Location::load(1));
  });
}

const Registration registration([] {
  registerTrack("t_1 plain", "{ flat = 300 }");
  registerTrack("t_4 ambush", "{ flat = 600 }");
  registerTrack("t_1 pit", "{ flat = 60 }, { pit = 60, depth = 8 }, { flat = 30 }");
  registerTrack("t_1 cliff", "{ flat = 4 }, { points = [[2, 40]], sharp = true }, { flat = 60 }");
  // One Nitro carries no grade, one is for medium and one for hard, so a single track shows all
  // three outcomes of the grading.
  registerTrack("t_1 graded",
                R"({ flat = 60, put.Nitro = [1, { at = 3, only = "medium" }, { at = 5, only = "hard" }] })");
  // Holds a race manager and nothing else, so that setting up the race has to fail.
  registerScene("t_1 bare", [](Object& scene) { scene.addChild("RaceManager").add<RaceManager>(); });
});

class RaceTest : public PlayTest {
protected:
  // The prepare action runs after prepareRace, so it can override the progress set there, and
  // before the start, so the race is built from the changed values.
  void open(
      const std::string& scene, int level = 2, const Action& prepare = [] {}) {
    playtest::prepareRace(session, {.level = level});
    prepare();
    session.start(scene);
    session.wait(0.1);
  }

  // Goes on from open until the race is under way, answering prompts on every check because the
  // start waits behind them.
  void begin(
      const std::string& scene, int level = 2, const Action& prepare = [] {}) {
    open(scene, level, prepare);
    ASSERT_TRUE(session.waitUntil(
        [this] {
          playtest::answerPrompts(session);
          return race().isStarted;
        },
        10));
  }

  static RaceManager& race() { return *RaceManager::instance(); }
  static Car2DController& truck() { return *race().carController; }
  static void wreck() { truck().HealthModule.ChangeHealth(-1e6f); }
  static std::vector<Car2DAIController*> opponents(Search search = Search::Active) {
    return findComponents<Car2DAIController>(search);
  }

  /// Counts the result windows from now on.
  std::shared_ptr<int> countResults() {
    // The handler and the caller share ownership of the counter, so it stays valid whichever of
    // them goes first.
    auto count = std::make_shared<int>();
    race().onShowResult.add([count] { ++*count; });
    return count;
  }
};

// Races each level twice, once undrawn and once with a picture every 240 frames. Equal reports
// mean that drawing feeds nothing back into the race.
TEST(EgyptTest, TheSkilledDriverFinishesAndDrawingChangesNothing) {
  for (int level = 1; level <= 4; ++level) {
    playtest::Report plain, drawn;
    {
      // The inner block closes the first session before the second one opens.
      playtest::Session session;
      playtest::runRace(session, {.level = level}, plain);
    }
    playtest::Session session;
    int frames = 0;
    playtest::runRace(session, {.level = level}, drawn, [&frames] {
      if (++frames % 240 == 0)
        takePicture();
    });
    EXPECT_EQ(plain["finished"], true) << level;
    EXPECT_EQ(plain, drawn) << level;
  }
}

/// A race paints every pixel of the screen opaque, so the screen is not cleared before it: whatever was there before
/// never shows, in any location, at any shape of screen, as the camera zooms, shakes and climbs.
TEST(RaceDrawingTest, ARacePaintsEveryPixelSoTheScreenIsNotCleared) {
  constexpr int kFramesBetweenPictures = 90;
  constexpr IVec2 kShapes[] = {{320, 240}, {384, 216}, {504, 216}};
  // Fills a target with one colour and draws the current stage over it. Two such pictures of the
  // same frame, one over red and one over blue, differ wherever a pixel was left out or painted
  // translucent.
  const auto drawnOver = [](Color before) {
    MemoryTarget target(world().screenSize);
    target.clear(before);
    service<Stage>().draw(target);
    return std::move(target.bitmap);
  };
  for (int location = 1; location <= kLocationCount; ++location) {
    playtest::Session session;
    session.start(playtest::prepareRace(session, {.location = location, .level = 7}));
    int frames = 0;
    int pictures = 0;
    const auto look = [&] {
      // The shape changes halfway between pictures, which gives the camera 45 frames to adapt.
      // Frame 45 sets 320x240 for the picture at frame 90, frame 135 sets 384x216 for the one at
      // 180, and frame 225 sets 504x216 for the one at 270. Twelve pictures show each shape four
      // times.
      if (++frames % kFramesBetweenPictures == kFramesBetweenPictures / 2)
        world().screenSize = kShapes[std::size_t(pictures) % std::size(kShapes)];
      if (frames % kFramesBetweenPictures != 0)
        return;
      ++pictures;
      ASSERT_TRUE(Camera::main()->coversView) << location;
      const Bitmap onRed = drawnOver({1, 0, 0, 1});
      const Bitmap onBlue = drawnOver({0, 0, 1, 1});
      // Index of the first pixel that differs, or the pixel count if none does. The message turns
      // it into a column and a row: at a width of 320, index 645 is pixel 5, 2.
      const auto shown = std::ranges::mismatch(onRed.pixels, onBlue.pixels).in1 - onRed.pixels.begin();
      ASSERT_EQ(shown, std::ssize(onRed.pixels))
          << location << " at " << world().screenSize.x << "x" << world().screenSize.y << " in frame " << frames
          << ": pixel " << shown % world().screenSize.x << ", " << shown / world().screenSize.x;
    };
    playtest::driveRace(session, playtest::Driver(playtest::Skill::Skilled), look, [&] { return pictures >= 12; });
    // Fails if the drive ended before the twelfth picture, which would leave some shapes looked at
    // less often.
    EXPECT_EQ(pictures, 12) << location;
  }
}

/// Tells of every streamed object and every opponent that the camera would see being switched on.
class PopInWatch {
public:
  // The first look after the start lists the streamed objects with their state at that moment, so
  // what is live already is not reported. Later looks keep that list and report an object that was
  // off at the last look, is live now and has a renderer overlapping the view.
  void look() {
    if (streamed_.empty()) {
      const RaceManager* race = RaceManager::instance();
      if (!race || !race->isStarted)
        return;
      // One object may carry several of the streamed components; the search keeps it from being
      // listed, and reported, twice.
      for (Object* object : streamedObjects())
        if (std::ranges::find(streamed_, object, [](const auto& entry) { return entry.first.get(); }) ==
            streamed_.end())
          streamed_.push_back({Handle(object), object->live()});
    }
    const Rect view = Camera::main()->view();
    for (auto& [object, wasLive] : streamed_) {
      // The object may be destroyed during the race, so the handle is tested before it is
      // followed; a lost object counts as off.
      const bool live = object && object->live();
      if (live && !wasLive && seenIn(*object, view))
        popped.push_back(
            fmt::format("{} at ({:.0f}, {:.0f})", object->name, object->position().x, object->position().y));
      wasLive = live;
    }
  }

  std::vector<std::string> popped;

private:
  static bool seenIn(Object& object, const Rect& view) {
    return std::ranges::any_of(object.findAllInChildren<Renderer>(),
                               [&view](const Renderer* part) { return part->bounds().overlaps(view); });
  }

  // Search::All takes in objects that are switched off, the very ones that could pop in later.
  static std::vector<Object*> streamedObjects() {
    std::vector<Object*> all;
    const auto add = [&all](const auto& components) {
      for (const Component* component : components)
        all.push_back(&component->object());
    };
    add(findComponents<ObjectActor>(Search::All));
    add(findComponents<Boosts>(Search::All));
    add(findComponents<ObjectGroup>(Search::All));
    add(findComponents<TerrainNode>(Search::All));
    add(findComponents<Car2DAIController>(Search::All));
    return all;
  }

  std::vector<std::pair<Handle<Object>, bool>> streamed_;
};

TEST(EgyptTest, NothingIsSwitchedOnWhereTheCameraSeesIt) {
  for (int level = 1; level <= 4; ++level) {
    playtest::Session session;
    playtest::Report report;
    PopInWatch watch;
    playtest::runRace(session, {.level = level}, report, [&watch] { watch.look(); });
    EXPECT_EQ(report["finished"], true) << level;
    EXPECT_THAT(watch.popped, testing::IsEmpty()) << level;
  }
}

/// A window far narrower than any phone, which resizing can make: the camera keeps its size and the race its truck.
TEST(EgyptTest, ANarrowWindowKeepsTheViewAndTheTruck) {
  for (const IVec2 size : {IVec2{300, 1000}, IVec2{480, 1600}}) {
    playtest::Session session({.size = size});
    playtest::Report report;
    PopInWatch watch;
    float smallest = 1e9f;
    playtest::runRace(session, {.level = 3}, report, [&] {
      watch.look();
      // Looks at the size only while a race exists, so that the camera of another scene does not
      // count.
      if (const Camera* camera = Camera::main(); camera && RaceManager::instance())
        smallest = std::min(smallest, camera->size);
    });
    EXPECT_EQ(report["finished"], true) << size.x;
    EXPECT_GE(smallest, 7 - 0.01f) << size.x;
    EXPECT_THAT(watch.popped, testing::IsEmpty()) << size.x;
  }
}

/// A window manager may make the window any shape for a while in the middle of a race, down to the narrowest that
/// the command line takes.
TEST(EgyptTest, AWindowResizedInTheRacePlaysOn) {
  for (const IVec2 narrow : {IVec2{720, 1200}, IVec2{480, 1200}, IVec2{300, 1000}, IVec2{160, 8192}}) {
    playtest::Session session;
    playtest::Report report;
    int frames = 0;
    playtest::runRace(session, {.level = 2}, report, [&] {
      // Ten seconds' worth of frames into the run the window turns narrow, and three seconds later
      // it is 1280x720 again, so both the squeeze and the way back happen while racing.
      if (++frames == 10 * kFramesPerSecond || frames == 13 * kFramesPerSecond)
        world().screenSize = frames == 10 * kFramesPerSecond ? narrow : IVec2{1280, 720};
    });
    EXPECT_EQ(report["finished"], true) << narrow.x << "x" << narrow.y;
    EXPECT_THAT(report["faults"], testing::IsEmpty()) << narrow.x << "x" << narrow.y;
  }
}

TEST_F(RaceTest, EveryoneStandsOnTheGroundUntilTheStart) {
  open("t_1 plain");
  session.wait(3);
  // The player starts last: its truck stands at 0 and the first opponent already at 10.
  EXPECT_EQ(race().position, race().totalCars);
  EXPECT_NEAR(race().car->position().x, 0, 0.2);
  ASSERT_EQ(std::ssize(opponents()), race().totalCars - 1);
  EXPECT_NEAR(opponents().front()->object().position().x, 10, 0.2);
  for (const Car2DAIController* opponent : opponents())
    EXPECT_LT(opponent->object().position().y, 3);
}

TEST_F(RaceTest, TheGhostIsTheFirstTruckWithARecordButNotInAChallenge) {
  for (const bool challenge : {false, true}) {
    session.reopen();
    open("t_1 plain", 2, [challenge] {
      // Both passes store the same record, so the challenge setting alone decides whether there is
      // a ghost.
      progress().settings().chalengesStart = challenge;
      preferences().setText("1_2_1", "0 0 0 0 0 0000 -1 0 0.00 2.00 0|");
    });
    EXPECT_EQ(race().ghost == nullptr, challenge);
  }
}

TEST_F(RaceTest, TheDifficultyLeavesGradedPropsOut) {
  for (const int level : {1, 4}) {
    session.reopen();
    open("t_1 graded", level);
    // Taken from the data of the level instead of being assumed. Difficulty 1 has neither group, 2
    // has the medium one only, and anything else has both.
    const int difficulty = race().levelData.difficulty;
    EXPECT_EQ(findWithTag("Objects_Medium") != nullptr, difficulty != 1);
    EXPECT_EQ(findWithTag("Objects_Hard") != nullptr, difficulty != 1 && difficulty != 2);
  }
}

TEST_F(RaceTest, ARaceNamedOnTheCommandLineIsALevelOfItsOwnLocation) {
  const struct {
    std::string scene;
    int activeLevel, location, level;
  } kCases[] = {
      {"3_12", 2, 3, 12},
      {"4_1", 2, 4, 1},
      // A level raced on the same track of another location.
      {"6_18", 8, 6, 8},
      // The active level is raced there already.
      {"1_18", 8, 1, 8},
  };
  for (const auto& race : kCases) {
    session.reopen();
    playtest::prepareRace(session, {.level = race.activeLevel});
    // Must come before the start: it replaces the level that prepareRace made active by the one
    // the scene name stands for, and the backdrop is built to match.
    activateLevelOf(race.scene);
    session.start(race.scene);
    session.wait(0.1);
    EXPECT_EQ(progress().levels().active_pack, race.location) << race.scene;
    EXPECT_EQ(progress().levels().active_level, race.level) << race.scene;
    const auto backdrops = findComponents<ParallaxSystem>();
    ASSERT_EQ(backdrops.size(), 1u) << race.scene;
    EXPECT_EQ(backdrops.front()->location, race.location) << race.scene;
  }
}

TEST_F(RaceTest, ARaceThatCannotBeSetUpReturnsToTheMap) {
  // The session is told of the failure this scene is bound to cause, since its only object is the
  // race manager.
  session.allow("nothing is tagged \"Start\"");
  open("t_1 bare");
  EXPECT_EQ(scenes().mainName(), kMapScene);
  EXPECT_EQ(world().time.scale, 1);
}

TEST_F(RaceTest, SoDoesALevelWithoutARecordOrATruckWithoutATemplate) {
  const std::pair<Action, std::string> faults[] = {
      {[] { progress().levels().active_level = 14; }, "no record of location 1, level 14"},
      {[] { progress().game().activeCar = 9; }, "no template \"Car_Player_9\""}};
  for (const auto& [fault, message] : faults) {
    session.reopen();
    session.allow(message);
    playtest::prepareRace(session, {.level = 2});
    // Comes after prepareRace, which would otherwise set the spoilt value right again.
    fault();
    session.start("t_1 plain");
    // The map is not what is under test.
    scenes().cleared.add([] {
      progress().levels().active_level = 2;
      progress().game().activeCar = 0;
    });
    play("until state Levels 2");
  }
}

TEST_F(RaceTest, AmbushersFirstShowThemselvesFromBehind) {
  begin("t_4 ambush", 4);
  // Only active opponents are listed here, so the list stays empty while the ambushers lie in
  // wait.
  ASSERT_TRUE(session.waitUntil([] { return !opponents().empty(); }, 10));
  EXPECT_LT(opponents().front()->object().position().x, race().car->position().x - 20);
  EXPECT_TRUE(session.waitUntil([] { return truck().WeaponModule.Target() != nullptr; }, 1));
}

/// Tells of every change of places between the player and a living rival that the race was not showing, and of the
/// rivals that came into view from behind.
class PlaceWatch {
public:
  // Remembers for each rival whether it was ahead at the last look. A lower place number is
  // further ahead: with the player third, a rival in second place is ahead. If that changes while
  // the rival is switched off but not wrecked, the pass went unseen. A rival met for the first
  // time has no earlier state and is not reported.
  void look() {
    const RaceManager* race = RaceManager::instance();
    if (!race || !race->isStarted || !race->car)
      return;
    const Object& player = *race->car;
    const int place = race->checkPosition(&player);
    const Rect view = Camera::main()->view();
    for (Car2DAIController* rival : findComponents<Car2DAIController>(Search::All)) {
      const Object& truck = rival->object();
      const bool ahead = race->checkPosition(&truck) < place;
      // A wreck is passed where it lies.
      if (const auto was = ahead_.find(&truck);
          was != ahead_.end() && was->second != ahead && rival->enabled() && !truck.live())
        unseenPasses.push_back(fmt::format("{} at {:.0f}", truck.name, player.position().x));
      ahead_[&truck] = ahead;
      if (truck.live() && view.contains(truck.position()) && truck.position().x < player.position().x)
        cameFromBehind.insert(&truck);
    }
    worstPlace = std::max(worstPlace, race->position);
  }

  std::vector<std::string> unseenPasses;
  // A set, so a rival that falls back and comes again counts once. The pointers only tell rivals
  // apart and are not followed.
  std::set<const Object*> cameFromBehind;
  int worstPlace = 0;

private:
  std::map<const Object*, bool> ahead_;
};

// Lying in wait looks like leading: the place counter moves only as the ambushers come into view from behind.
TEST_F(RaceTest, AnAmbushTakesPlacesOnlyInView) {
  // Stops short of begin, because the place has to be right before the race starts too.
  open("t_4 ambush", 4);
  EXPECT_EQ(race().position, 1) << "from the briefing on";
  ASSERT_TRUE(session.waitUntil(
      [this] {
        playtest::answerPrompts(session);
        return race().isStarted;
      },
      10));
  PlaceWatch watch;
  playtest::driveRace(session, playtest::Driver(Skill::Skilled), [&watch] { watch.look(); });
  EXPECT_THAT(watch.unseenPasses, testing::IsEmpty());
  EXPECT_FALSE(watch.cameFromBehind.empty());
  // With two rivals seen coming from behind, the player may have been third at worst.
  EXPECT_LE(watch.worstPlace, int(watch.cameFromBehind.size()) + 1) << "only those seen coming were ever ahead";
}

TEST(AmbushTest, EveryAmbushShowsItsRivalsComing) {
  for (int location = 1; location <= 6; ++location) {
    playtest::Session session;
    playtest::Report report;
    PlaceWatch watch;
    playtest::runRace(session, {.location = location, .level = 4}, report, [&watch] { watch.look(); });
    EXPECT_EQ(report["finished"], true) << location;
    EXPECT_THAT(watch.unseenPasses, testing::IsEmpty()) << location;
    EXPECT_FALSE(watch.cameFromBehind.empty()) << location;
  }
}

TEST_F(RaceTest, AnOpponentWithoutGroundStaysHiddenUntilThereIsSome) {
  begin("t_1 plain");
  Object& opponent = opponents().front()->object();
  // Far from the truck at the start, the opponent is switched off within a frame, which the rest
  // of the test builds on.
  opponent.setPosition({200, 3});
  session.frame();
  ASSERT_FALSE(opponent.active());

  // The camera stands 20 short of the place where the world begins.
  const float edge = findComponent<Terrain>()->line.minX();
  race().car->setActive(false);
  race().car->setPosition({edge, 20});
  // There is no ground to the left of the edge, so the opponent must move past the edge before it
  // is switched on; the check on its position below proves that it did.
  opponent.setPosition({edge - 20, AIMove::kParkingHeight});
  ASSERT_TRUE(session.waitUntil([&] { return opponent.active(); }, 5));
  EXPECT_GT(opponent.position().x, edge);
  EXPECT_NEAR(signedAngle(opponent.angle()), 0, 5);
}

TEST_F(RaceTest, APitDestroysTheTruckAndTheRaceIsLost) {
  begin("t_1 pit");
  const auto results = countResults();
  playtest::driveRace(session, playtest::Driver(Skill::Idle));
  session.wait(4);
  // Only crossing the line sets isFinished, so a lost race leaves it false although its result
  // window appears.
  EXPECT_FALSE(race().isFinished);
  EXPECT_EQ(*results, 1);
  EXPECT_EQ(world().time.scale, 0);
}

TEST_F(RaceTest, ARevivedTruckIsWholeAndAboveTheGroundAndDiesForGoodNextTime) {
  begin("t_1 cliff");
  session.wait(3);
  wreck();
  EXPECT_FALSE(race().car->active());
  EXPECT_TRUE(race().isStarted);

  // Marks the one revive as spent and then runs the sequence that brings the truck back. The next
  // wreck therefore leads straight to the result.
  race().TakeRevive = true;
  race().start(race().show());
  session.wait(1);
  // The cliff rises 40 within 2 of length, so a height above 40 means the truck came back over the
  // top and not at the foot.
  EXPECT_GT(race().car->position().y, 40);
  EXPECT_FLOAT_EQ(truck().HealthModule.Value, truck().maxHp);
  wreck();
  play("expect state Finish");
}

TEST_F(RaceTest, ARevivedTruckIsNotDroppedBackIntoThePit) {
  begin("t_1 pit");
  play("press _video\nuntil state Finish");
  // Reaching the Finish state is not enough, as a lost race gets there too; isFinished shows that
  // the truck got past the pit and over the line.
  EXPECT_TRUE(race().isFinished);
}

TEST_F(RaceTest, AFlipPastTheLineLeavesNoCanBehind) {
  begin("t_1 plain");
  // One past the line and three up, followed by a frame in which the race notices the finish. The
  // track has no props, so any Nitro found afterwards would come from the flip.
  race().car->setPosition(race().finish->position() + Vec2{1, 3});
  session.frame();
  race().OnFlipAdd(1);
  EXPECT_EQ(findObject("Nitro"), nullptr);
}

TEST_F(RaceTest, DyingOnTheLineEndsTheRaceOnce) {
  for (const bool reviveSpent : {false, true}) {
    session.reopen();
    begin("t_1 plain");
    const auto results = countResults();
    race().TakeRevive = reviveSpent;
    // No frame runs between the move and the wreck, so the race meets the finish and the death
    // together. A further OnDie a second later must not open another result window, and the long
    // wait gives a late one time to show.
    race().car->setPosition(race().finish->position() + Vec2{1, 3});
    wreck();
    session.wait(1);
    race().TakeRevive = true;
    race().OnDie();
    session.wait(10);
    EXPECT_EQ(*results, 1);
  }
}

TEST_F(RaceTest, PickupsAndFlipsPayOut) {
  begin("t_1 plain");
  // Coins are whole: 2.9 pays 2.
  race().AddBoost(BoostKind::Coin, 2.9f, nullptr, false);
  EXPECT_EQ(race().coins, 2);
  auto& turbo = truck().TurboModule.barrel;
  for (const auto& [direction, share] : {std::pair(-1, 0.4f), std::pair(2, 0.75f)}) {
    // Emptied before each flip, so that the first share does not add to the second.
    turbo.Value = 0;
    race().OnFlipAdd(direction);
    EXPECT_FLOAT_EQ(turbo.Value, turbo.MaxValue * share);
  }
  // Counts flips and not the value passed: -1 and 2 make two.
  EXPECT_EQ(progress().game().statistics.flipsDone, 2);
}

TEST_F(RaceTest, ADailyCupNeedsFirstPlaceAndAWeeklyOneDoesNot) {
  for (const bool daily : {true, false}) {
    session.reopen();
    begin("t_1 plain", 2, [daily] {
      ProgressManager::Settings& settings = progress().settings();
      settings.chalengesStart = settings.StartMissionsCups = true;
      settings.StartDailt = daily;
      settings.StartWeek = !daily;
    });
    // Both passes finish in the same way and differ only in the kind of challenge, so the kind
    // decides whether a cup is collected.
    race().car->setPosition(race().finish->position() + Vec2{1, 3});
    session.frame();
    ASSERT_TRUE(race().isFinished);
    EXPECT_EQ(progress().settings().runningChallenge().collectedCup, daily ? 0 : 1);
  }
}

} // namespace
} // namespace rivet
