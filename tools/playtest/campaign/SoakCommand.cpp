#include "app/Tables.h"
#include "engine/core/Math.h"
#include "engine/desktop/MainLoop.h"
#include "playtest/Screen.h"
#include "playtest/Script.h"
#include "playtest/campaign/Navigator.h"
#include "playtest/race/Racing.h"

#include <fmt/core.h>

#include <fstream>
#include <iostream>
#include <unistd.h>

namespace rivet::playtest {
namespace {

/// By then each of the levels raced has been raced once, and whatever is kept for a run has been made.
constexpr int kSettledAfter = 20;

/// The tournament has levels of its own, and is left out.
constexpr int kLocations[] = {1, 2, 3, 4, 6};
/// Of each location. The first race of a level stores its ghost, some 50 KB that the preferences hold from then on, so
/// the levels are as many as the races before the first figure.
constexpr int kLevels[] = {1, 3, 5, 7};

/// What the process holds in memory now, not at its peak.
double residentMegabytes() {
  long pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void run(const Arguments& arguments, Report& report) {
  const int races = arguments.integer("--races", kSettledAfter, 100'000).value_or(200);
  // As the game does.
  returnLargeBlocksWhenFreed();
  Session session(arguments.session);
  // Every level before the last location's boss is open; a location after another is raced in, through the map.
  playScript(session, "given veteran\ngiven reached 6 9\ngiven coins 1000000\ngiven upgrades 5", "soak");
  Navigator navigator(session);
  session.start();
  try {
    playScript(session, "press btnContinue\nuntil scene Levels", "soak");
    navigator.returnToMap();
    // Each figure is taken on the map, after the race.
    for (int race = 1; race <= races; ++race) {
      const auto round = std::size_t(race - 1);
      const int location = kLocations[round % std::size(kLocations)];
      const int level = kLevels[round / std::size(kLocations) % std::size(kLevels)];
      navigator.startRace(location, level);
      driveRace(session, Driver(Skill::Skilled));
      navigator.returnToMap();
      fmt::print("{} {}-{} {:.1f} MB\n", race, location, level, residentMegabytes());
      if (race == kSettledAfter)
        report["settled_mb"] = std::round(residentMegabytes() * 10) / 10;
    }
  } catch (const Failure&) {
    std::cerr << "On the screen:\n" << describeScreen();
    throw;
  }
  report["races"] = races;
  report["last_mb"] = std::round(residentMegabytes() * 10) / 10;
  report["growth"] =
      std::round((report["last_mb"].get<double>() / report["settled_mb"].get<double>() - 1) * 1000) / 1000;
  session.quit();
}

const Command command("soak",
                      "Races level after level through the map, and gives the memory after 20 races and at the end",
                      {{"--races", "How many, 200 by default"}}, run);

} // namespace
} // namespace rivet::playtest
