/*
 * Plays a whole game, level after level, and keeps a running report of races, coins and waits. The
 * campaign drives the races, the navigator finds the way between screens, and the shopper spends
 * the coins on the map before a race. All of them act on one session. Figures are booked after
 * each race, so those gathered before a failure are already in the report.
 */
#include "app/ProgressManager.h"
#include "playtest/Screen.h"
#include "playtest/campaign/Navigator.h"
#include "playtest/campaign/Shopper.h"
#include "playtest/race/Racing.h"
#include "race/RaceManager.h"

#include <fmt/core.h>

#include <iostream>

namespace rivet::playtest {
namespace {

/// A level that is lost this often in a row is a wall.
constexpr int kMostTries = 15;

/// One player's way from a new game to the last arena, with a line on standard output for each race.
class Campaign {
public:
  Campaign(Session& session, Report& report) : session_(session), report_(report) {}

  void play() {
    fmt::print("level outfit     end      place  time mission earned bought  spent  purse\n");
    session_.start();
    navigator_.passOpening();
    // The first two races stand outside the loop below, because the opening and the map's tutorial
    // lead straight into them, with no shopping before.
    race(1, 1, Aim::Place);
    navigator_.passMapTutorial();
    race(1, 2, Aim::Place);
    // It begins at 1-1 again: a level that is already complete is passed over, and one that was
    // lost is raced once more.
    for (int location = 1; location <= kLocationCount; ++location)
      for (int level = 1; level <= kLevelsPerLocation; ++level)
        complete(location, level);
    navigator_.returnToMap();
  }

private:
  void complete(int location, int level) {
    // Completion is tested before the limit, so a win at the fifteenth try still counts; after
    // fifteen losses `tries` is 15 and the run ends.
    for (int tries = 0; !progress().levels().Pack(location).Level(level).isComplete; ++tries) {
      if (tries == kMostTries)
        throw Failure(fmt::format("level {}-{} was lost {} times", location, level, tries));
      navigator_.returnToMap();
      receipt_ = shopper_.shop();
      navigator_.startRace(location, level);
      // Tries 0, 2, 4 go for the mission and tries 1, 3, 5 for the place, so a level that resists
      // one aim is met with the other.
      race(location, level, tries % 2 == 0 ? Aim::Mission : Aim::Place);
    }
    report_["completed"] = report_.value("completed", 0) + 1;
  }

  void race(int location, int level, Aim aim) {
    // Taken after the shopping, so the difference below is what the race alone brought in.
    const int before = progress().game().currency;
    driveRace(session_, Driver(Skill::Skilled, aim));
    const RaceManager& run = *RaceManager::instance();
    const int purse = progress().game().currency;
    fmt::print("{}-{:<3} {:10} {:8} {:3}/{} {:5.1f} {:7} {:6} {:6} {:6} {:6}\n", location, level, Shopper::outfit(),
               run.isFinished ? "finished" : "wrecked", run.position, run.totalCars, run.timeElapsed,
               progress().levels().Pack(location).Level(level).isMissionWin ? "yes" : "no", purse - before,
               receipt_.items, receipt_.coins, purse);
    book(location, purse - before);
  }

  void book(int location, int earned) {
    // A figure that was not booked before is null and counts as 0.
    const auto add = [](Report& total, int amount) { total = (total.is_null() ? 0 : total.get<int>()) + amount; };
    // Counts the races driven on the same purchases: receipts of 2, 0, 0 and 1 items give 1, 2, 3
    // and 1, and the longest saving is 3.
    racesWithoutBuying_ = receipt_.items > 0 ? 1 : racesWithoutBuying_ + 1;
    add(report_["races"], 1);
    add(report_["purchases"], receipt_.items);
    report_["longest_saving"] = std::max(report_.value("longest_saving", 0), racesWithoutBuying_);
    report_["play_minutes"] = session_.frames() / kFramesPerSecond / 60;
    const Navigator::FuelWaits& waits = navigator_.fuelWaits();
    report_["fuel_waits"] = waits.count;
    report_["fuel_wait_minutes"] = int(waits.seconds / 60);
    report_["first_fuel_wait_minute"] = waits.firstFrame ? Report(*waits.firstFrame / kFramesPerSecond / 60) : Report();
    add(report_["location_races"][std::size_t(location - 1)], 1);
    add(report_["earned"][std::size_t(location - 1)], earned);
    add(report_["spent"][std::size_t(location - 1)], receipt_.coins);
  }

  Session& session_;
  Report& report_;
  // Members are initialised in the order of declaration, so the navigator must stay below the
  // session and above the shopper.
  Navigator navigator_{session_};
  Shopper shopper_{navigator_};
  /// Of the shopping before the current race.
  Shopper::Receipt receipt_;
  int racesWithoutBuying_ = 0;
};

void run(const Arguments& arguments, Report& report) {
  Session session(arguments.session);
  report["completed"] = 0;
  try {
    // The failure is caught here because the session, and with it the screen to describe, still
    // exists; it is then passed on.
    Campaign(session, report).play();
  } catch (const Failure&) {
    std::cerr << "On the screen:\n" << describeScreen();
    throw;
  }
  report["paid"] = progress().review().atLeastOnePurchase;
  session.quit();
}

const Command command("campaign", "Plays a new game to its last level, buying only with the coins that it earns", {},
                      run);

} // namespace
} // namespace rivet::playtest
