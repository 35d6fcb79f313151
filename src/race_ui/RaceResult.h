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

  static RaceResult of(const RaceTally& tally);

  int total() const { return firstPlaceCoins + missionCoins + collectedCoins + killCoins; }
  bool levelWon() const { return first || missionWin; }
  bool victory() const { return levelWon() && !death; }
  bool operator==(const RaceResult&) const = default;
};

/// What the result window's video adds.
int extraCoins(int total, int percent);

} // namespace rivet
