/*
 * Checks the arithmetic of a race's outcome without starting a game. A RaceTally filled in by hand
 * goes into RaceResult::of(), whose fields and total are compared with expected values, and
 * missionMet() is tried on both sides of each target. Fields left out of a tally keep their
 * defaults, so a case names only what matters to it.
 */
#include "race_ui/RaceResult.h"

#include <gtest/gtest.h>

namespace rivet {
namespace {

using enum SerializableClasses::LevelData::Mission;

TEST(RaceResult, Pays) {
  const struct {
    const char* what;
    RaceTally race;
    // Some cases list the fields by position and others name only those that differ from the
    // default. The reward is cut to whole coins, so 150.9 pays 150, and a place or mission already
    // won pays 0 the second time.
    RaceResult result;
    // The sum of the four amounts: 174 + 150 + 40 + 24 = 388 for the first case. Coins per kill
    // depend on the race: at location 2, two kills bring 24 on level 3 but 72 on level 11, and
    // seven bring 28 in a challenge.
    int total;
  } cases[] = {
      {"a first win of both",
       {.location = 2, .level = 3, .mission = Coins, .target = 40, .reward = 150.9f, .coins = 40, .kills = 2},
       {true, true, false, 174, 150, 40, 24, true, true, 1},
       388},
      {"the same again",
       {.location = 2, .level = 3, .hadFirstPlace = true, .hadMission = true, .reward = 150, .coins = 40, .kills = 2},
       {true, true, false, 0, 0, 40, 24, true, true, 1},
       64},
      {"the mission after an earlier first place",
       {.hadFirstPlace = true, .mission = Flips, .target = 1, .reward = 90, .position = 3, .flips = 1},
       {true, true, false, 0, 90, 0, 0, false, true, 3},
       90},
      {"a boss level",
       {.level = 9, .mission = Demolisher, .position = 2, .kills = 3},
       {.killCoins = 360, .place = 2},
       360},
      {"an arena",
       {.location = 2, .level = 11, .target = 1, .position = 2, .kills = 2},
       {.killCoins = 72, .place = 2},
       72},
      {"the tournament",
       {.location = 5, .level = 4, .target = 1, .position = 2, .kills = 5},
       {.killCoins = 45, .place = 2},
       45},
      {"a challenge",
       {.location = 2, .challenge = true, .reward = 150, .coins = 5, .kills = 7},
       {true, true, false, 0, 0, 5, 28, true, true, 1},
       33},
      {"a wreck in the lead",
       {.target = 5, .reward = 150, .alive = false, .coins = 9, .kills = 1},
       {false, false, true, 0, 0, 9, 6, false, false, 1},
       15},
      {"a wreck on a level won before",
       {.hadMission = true, .alive = false},
       {.missionWin = true, .death = true, .place = 1},
       0},
      {"last on a level won before",
       {.hadFirstPlace = true, .hadMission = true, .mission = Flips, .target = 2, .position = 4, .flips = 1},
       {true, true, false, 0, 0, 0, 0, false, false, 4},
       0},
  };
  for (const auto& [what, race, result, total] : cases) {
    EXPECT_EQ(RaceResult::of(race), result) << what;
    EXPECT_EQ(RaceResult::of(race).total(), total) << what;
  }
  // Last on a level won before: the level stays won, and the way on stays open, but this race is no victory.
  const RaceResult last =
      RaceResult::of({.hadFirstPlace = true, .hadMission = true, .mission = Flips, .target = 1, .position = 4});
  EXPECT_TRUE(last.levelStaysWon());
  EXPECT_FALSE(last.victory());
  // The percentage is cut to whole coins: 20% of 388 is 77.6 and 50% of 155 is 77.5, and both give
  // 77.
  EXPECT_EQ(extraCoins(388, 20), 77);
  EXPECT_EQ(extraCoins(155, 50), 77);
}

TEST(RaceResult, JudgesEachMissionByItsOwnCounter) {
  // Each counter has a value of its own, so a mission that read the wrong one would fail.
  RaceTally race{.position = 3, .coins = 10, .kills = 20, .rams = 30, .obstacles = 40, .flips = 50};
  const struct {
    SerializableClasses::LevelData::Mission mission;
    // Reaching the target exactly is enough. A target of 10.5 is not rounded down, so 10 coins
    // miss it. For Place the lower number is better: third meets a target of 3 and misses 2.
    float met, missed;
  } cases[] = {{Coins, 10, 10.5f},  {Kills, 20, 21}, {KillBoss, 20, 21}, {Ram, 30, 31},
               {Obstacles, 40, 41}, {Flips, 50, 51}, {Place, 3, 2}};
  for (const auto& [mission, met, missed] : cases) {
    race.mission = mission;
    race.target = met;
    EXPECT_TRUE(race.missionMet()) << int(mission);
    race.target = missed;
    EXPECT_FALSE(race.missionMet()) << int(mission);
  }
  // The limit itself is still in time, and neither the position nor the target plays a part. The
  // extra parentheses keep the macro from splitting its argument at the commas between the braces.
  EXPECT_TRUE((RaceTally{.mission = Time, .position = 4, .seconds = 65, .timeLimit = 65}.missionMet()));
  EXPECT_FALSE((RaceTally{.mission = Time, .target = 99, .seconds = 65.1f, .timeLimit = 65}.missionMet()));
  EXPECT_FALSE(RaceTally{.mission = Demolisher}.missionMet());
}

} // namespace
} // namespace rivet
