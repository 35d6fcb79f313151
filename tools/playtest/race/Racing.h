#pragma once

#include "playtest/Command.h"
#include "playtest/race/Driver.h"

namespace rivet::playtest {

/// A race to be run by itself, on a save made for it.
struct RacePlan {
  int location = 1;
  int level = 1;
  Skill skill = Skill::Skilled;
  Aim aim = Aim::Place;
  /// Without these it gets what a player would have by that level.
  std::optional<int> truck;
  std::optional<int> upgrades;
};

/// With the command line's --driver, --aim, --truck and --upgrades.
RacePlan planFor(int location, int level, const Arguments& arguments);

/// Prepares the save, and returns the name of the level's scene. The game must not have started.
std::string prepareRace(Session& session, const RacePlan& plan);

/// Gets a race going again that waits for the player: declines the offer before the start, and answers a hint.
void answerPrompts(Session& session);

/// Drives the race of the current scene until it has ended, letting a revive offer run out. `afterFrame` is called
/// after each frame of the race itself. `stop` ends the drive early. Throws Failure when the truck gets nowhere.
void driveRace(Session& session, Driver driver, const Action& afterFrame = {}, const std::function<bool()>& stop = {});

/// The whole of it, with what the `race` command reports.
void runRace(Session& session, const RacePlan& plan, Report& report, const Action& afterFrame = {});

} // namespace rivet::playtest
