/*
 * Turns a finished race's tally into the flags and coins of its result. `RaceResult::of` asks the
 * tally whether place and mission were won, pays for the kills, then adds the prizes the level has
 * not paid before. It keeps no state, so equal tallies give equal results.
 */
#include "race_ui/RaceResult.h"

namespace rivet {
namespace {

using Mission = SerializableClasses::LevelData::Mission;

constexpr int kWinCoinsPerLocation = 60;
constexpr int kWinCoinsPerLocationAndLevel = 9;
constexpr int kKillCoinsPerLocation = 6;
constexpr int kTournamentKillCoins = 9;
constexpr int kBossLevelKillFactor = 20;
constexpr int kArenaKillFactor = 3;
constexpr int kChallengeKillDivisor = 3;

int coinsPerKill(int location, int level) {
  // The tournament's base ignores the location. A base of 18 becomes 360 on the boss level and 54
  // on a level above it.
  const int base = location == kTournamentLocation ? kTournamentKillCoins : kKillCoinsPerLocation * location;
  return base * (level == kBossLevel ? kBossLevelKillFactor : level > kBossLevel ? kArenaKillFactor : 1);
}

} // namespace

int RaceTally::missionCount() const {
  switch (mission) {
  case Mission::Coins:
    return coins;
  case Mission::Kills:
  case Mission::KillBoss:
    return kills;
  case Mission::Flips:
    return flips;
  case Mission::Ram:
    return rams;
  case Mission::Obstacles:
    return obstacles;
  case Mission::Place:
    return position;
  default:
    return 0;
  }
}

bool RaceTally::missionMet() const {
  switch (mission) {
  case Mission::Time:
    return seconds <= timeLimit;
  case Mission::Place:
    return float(position) <= target;
  case Mission::Demolisher:
    return false;
  default:
    // A mission without a counter compares 0 here, so only a target of 0 or less is met.
    return float(missionCount()) >= target;
  }
}

RaceResult RaceResult::of(const RaceTally& tally) {
  const bool firstNow = tally.alive && tally.position == 1;
  const bool missionNow = tally.alive && tally.missionMet();
  RaceResult result{.first = tally.hadFirstPlace || firstNow,
                    .missionWin = tally.hadMission || missionNow,
                    .death = !tally.alive,
                    .collectedCoins = tally.coins,
                    .killCoins = tally.kills * coinsPerKill(tally.location, tally.level),
                    .firstNow = firstNow,
                    .missionNow = missionNow,
                    .place = tally.position};
  if (tally.challenge) {
    // Both kill bases are multiples of 3, so this divides without a remainder. The early return
    // leaves out the prizes but keeps the flags.
    result.killCoins /= kChallengeKillDivisor;
    return result;
  }
  // Location 2, level 3 pays 2 * (60 + 9 * 3) = 174.
  if (firstNow && !tally.hadFirstPlace)
    result.firstPlaceCoins = tally.location * (kWinCoinsPerLocation + kWinCoinsPerLocationAndLevel * tally.level);
  if (missionNow && !tally.hadMission)
    result.missionCoins = int(tally.reward);
  return result;
}

// The fraction is dropped: 50 percent of 155 gives 77.
int extraCoins(int total, int percent) { return int(float(total) * float(percent) / 100); }

} // namespace rivet
