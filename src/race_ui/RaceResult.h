#pragma once

#include "app/config/SerializableClasses.h"

namespace rivet {

/// How a race went, and what its level had given before.
struct RaceTally {
  int location = 1;
  int level = 1;
  bool challenge = false;
  bool hadFirstPlace = false;
  bool hadMission = false;

  SerializableClasses::LevelData::Mission mission{};
  float target = 0;
  float reward = 0;

  int position = 1;
  bool alive = true;
  int coins = 0;
  int kills = 0;
  int rams = 0;
  int obstacles = 0;
  int flips = 0;
  float seconds = 0;
  float timeLimit = 0;

  /// The counter that the mission holds against its target; 0 for a mission that counts nothing.
  int missionCount() const;
  /// Whatever became of the truck.
  bool missionMet() const;
};

struct RaceResult {
  /// Won in this race or an earlier one.
  bool first = false;
  bool missionWin = false;
  bool death = false;
  /// These two are paid once a level.
  int firstPlaceCoins = 0;
  int missionCoins = 0;
  int collectedCoins = 0;
  int killCoins = 0;
  /// Won by this race itself, which is what the result window tells.
  bool firstNow = false;
  bool missionNow = false;
  /// The player's place when the race ended; a wreck has none worth telling.
  int place = 0;

  static RaceResult of(const RaceTally& tally);

  int total() const { return firstPlaceCoins + missionCoins + collectedCoins + killCoins; }
  /// What the level's record, and the way on to the next level, go by.
  bool levelWon() const { return first || missionWin; }
  /// The level would count as won even after finishing last, once it was won before.
  bool levelStaysWon() const { return levelWon() && !death; }
  bool victory() const { return firstNow || missionNow; }
  bool operator==(const RaceResult&) const = default;
};

/// What the result window's video adds.
int extraCoins(int total, int percent);

} // namespace rivet
