/*
 * Turns a plan into a save, a scene and a finished drive. `prepareRace` writes the outfit and
 * level into the progress before the session starts the scene. `driveRace` then repeats one cycle:
 * answer prompts, let the driver act, advance a frame, check for progress, call the observer.
 * `runRace` joins the two, hangs its watchers on that observer and reads the results from the race
 * manager, which must therefore still exist when the drive ends.
 */
#include "playtest/race/Racing.h"

#include "app/GameManager.h"
#include "app/LevelNames.h"
#include "app/ProgressManager.h"
#include "app/config/Config.h"
#include "playtest/Screen.h"
#include "playtest/race/RaceWatcher.h"
#include "playtest/race/ScreenClutter.h"
#include "race/RaceManager.h"
#include "vehicle/Upgrades.h"

#include <fmt/core.h>

namespace rivet::playtest {
namespace {

using State = GameManager::gameState;

struct Outfit {
  int truck;
  int upgrades;
  int ramParts;
};

/// What a player who buys as he goes has in each level. `playtest campaign` shows what he really has.
Outfit outfitFor(const RacePlan& plan) {
  // Each holds from its level on. The tournament lends its truck as far as the boss.
  constexpr struct {
    std::pair<int, int> from;
    Outfit outfit;
  } kStages[] = {
      {{1, 1}, {0, 0, 0}},
      {{1, 6}, {0, 1, 0}},
      {{1, 9}, {0, 1, 1}},
      {{2, 1}, {0, 2, 1}},
      {{2, 4}, {0, 2, 2}},
      {{2, 10}, {0, 3, 2}},
      {{3, 1}, {0, 3, 3}},
      {{3, 5}, {0, 4, 3}},
      {{4, 1}, {0, 5, 4}},
      {{5, 1}, {kTournamentTruck, 4, 0}},
      {{5, 10}, {kPredatorTruck, 3, 2}},
      {{6, 5}, {kPredatorTruck, 4, 3}},
      {{6, 10}, {kPredatorTruck, 5, 3}},
  };
  Outfit usual{};
  // The stages must stay in rising order, since the last one that is not beyond the plan wins.
  // Pairs compare the location first: location 2, level 5 passes {2, 4} but not {2, 10}, which
  // gives truck 0 with upgrades 2 and 2 ram parts.
  for (const auto& stage : kStages)
    if (stage.from <= std::pair(plan.location, plan.level))
      usual = stage.outfit;
  const int truck = plan.truck.value_or(usual.truck);
  // A lower `--upgrades` also caps the ram parts: with 1 at location 4, a truck that is not sold
  // fully built gets 1 part instead of 4.
  const int upgrades = plan.upgrades.value_or(usual.upgrades);
  if (upgrades > topUpgradeLevel(truck))
    throw Failure(fmt::format("--upgrades: truck {} goes no higher than {}", truck, topUpgradeLevel(truck)));
  // A truck sold fully built comes with every ram part.
  const int ramParts = isFullyBuiltTruck(truck) ? int(kRamPieceCount) : std::min(usual.ramParts, upgrades);
  return {truck, upgrades, ramParts};
}

/// A race in which the truck gains no ground for this long is given up.
constexpr int kPatience = 20 * kFramesPerSecond;
constexpr float kToppledAngle = 60;
constexpr int kToppledFrames = 6 * kFramesPerSecond;

State state() { return GameManager::instance().currentState; }

// Asks for the manager anew at each call and ends in a Failure instead of following a null pointer
// when no race is loaded.
RaceManager& race() {
  if (!RaceManager::instance())
    throw Failure("there is no race");
  return *RaceManager::instance();
}

} // namespace

RacePlan planFor(int location, int level, const Arguments& arguments) {
  const std::string aim = arguments.text("--aim", "place");
  if (aim != "place" && aim != "mission")
    throw Failure("the aim is place or mission");
  return {.location = location,
          .level = level,
          .skill = skillNamed(arguments.text("--driver", "skilled")),
          .aim = aim == "place" ? Aim::Place : Aim::Mission,
          .truck = arguments.integer("--truck", 0, kTruckCount - 1),
          .upgrades = arguments.integer("--upgrades", 0, kUpgradeLevels)};
}

std::string prepareRace(Session& session, const RacePlan& plan) {
  const Outfit outfit = outfitFor(plan);
  // The script comes first, because the lines below adjust the progress that it has set up.
  playScript(session,
             fmt::format("given veteran\ngiven reached {} {}\ngiven truck {}\ngiven upgrades {}", plan.location,
                         plan.level, outfit.truck, outfit.upgrades),
             "race");
  std::fill_n(progress().Car().ramSkiner.begin(), outfit.ramParts, 1);
  ProgressManager::Levels& levels = progress().levels();
  // Another truck chosen with `--truck` at the tournament's location leaves the tournament mode
  // off.
  levels.isTurnire = plan.location == kTournamentLocation && outfit.truck == kTournamentTruck;
  // Assigning a whole new value puts the level's other fields back to their defaults, among them
  // the `isMissionWin` that `runRace` reports.
  levels.Pack().Level() = {.isOpen = true};
  return raceSceneName(plan.location, Config::level(plan.location, plan.level).baseLevel);
}

void answerPrompts(Session& session) {
  // Without a control to press the offer is not ready for an answer, so nothing is sent and the
  // next frame tries again.
  if (state() == State::ToDoList && !pressableControls().empty()) {
    session.press(Key::Escape);
  } else if (state() == State::Race && world().time.scale == 0) {
    // A time scale of 0 during the race means that a window holds it up. The last control in the
    // list is the one tapped.
    if (const std::vector controls = pressableControls(); !controls.empty())
      session.tap(controls.back().pixels.centre());
  }
}

void driveRace(Session& session, Driver driver, const Action& afterFrame, const std::function<bool()>& stop) {
  float furthest = 0;
  // Every frame counts as idle until the truck has gained more than one unit, so time spent in
  // prompts and before the start uses up the patience too.
  for (int idleFrames = 0; state() != State::Finish && !(stop && stop()); ++idleFrames) {
    answerPrompts(session);
    driver.act();
    session.frame();
    const Vec2 position = race().car->position();
    if (position.x > furthest + 1) {
      furthest = position.x;
      idleFrames = 0;
    }
    if (idleFrames > kPatience)
      throw Failure(
          fmt::format("the truck is stuck at ({:.0f}, {:.0f}) in state {}", position.x, position.y, gameStateName()));
    // The observer hears nothing before the start, so its frame counts and averages cover the race
    // proper.
    if (afterFrame && race().isStarted)
      afterFrame();
  }
  driver.letGo();
}

void runRace(Session& session, const RacePlan& plan, Report& report, const Action& afterFrame) {
  session.start(prepareRace(session, plan));
  RaceWatcher watcher;
  ScreenClutter clutter;
  int framesToppled = 0;
  const auto watch = [&] {
    watcher.look(race());
    clutter.look();
    // The angle is made signed first, so that a lean of 350 degrees counts as 10. One frame at 60
    // or less clears the count.
    framesToppled = std::abs(signedAngle(race().car->angle())) > kToppledAngle ? framesToppled + 1 : 0;
    if (afterFrame)
      afterFrame();
  };
  // On its roof a truck is not stuck, but a driver who never leans will never turn it back.
  const auto givesUp = [&] { return !leans(plan.skill) && framesToppled > kToppledFrames; };
  // A Failure thrown here skips all the reporting below.
  driveRace(session, Driver(plan.skill, plan.aim), watch, givesUp);
  report["finished"] = race().isFinished;
  report["place"] = race().position;
  report["mission"] = progress().levels().Pack().Level().isMissionWin;
  report["seconds"] = std::round(double(race().timeElapsed) * 100) / 100;
  report["coins"] = race().coins;
  report["kills"] = race().enemiesKilled;
  report["flips"] = race().flipsCount;
  report["rams"] = race().enemiesRammed;
  report["obstacles"] = race().obstaclesCrashed;
  report["trucks"] = race().totalCars;
  report["x"] = int(race().car->position().x);
  const auto& level = race().levelData;
  report["goal"] = fmt::format("{} {}", memberNames(level.mission)[std::size_t(level.mission)], level.target);
  // `outfitFor` depends on the plan alone, so this is the outfit that `prepareRace` gave, written
  // like 0+2 for truck and upgrades.
  report["outfit"] = fmt::format("{}+{}", outfitFor(plan).truck, outfitFor(plan).upgrades);
  watcher.addTo(report);
  clutter.addTo(report);
}

} // namespace rivet::playtest
