/*
 * Loads the base numbers of the challenges and turns them into targets and rewards. Both pass
 * through one formula, in which the location and the period each add a share of the base.
 */
#include "rewards/missions/ChallengesConfig.h"

#include "app/config/SettingsAsset.h"

namespace rivet {
namespace {

/// The tournament, location 5, counts as lying halfway along the story.
int locationFactor(int location) {
  constexpr int kFactors[kLocationCount] = {1, 2, 4, 5, 3, 5};
  // A location out of range counts as 1, which earns no location bonus.
  return location >= 1 && location <= kLocationCount ? kFactors[location - 1] : 1;
}

} // namespace

ChallengesConfig& ChallengesConfig::instance() { return settingsAsset<ChallengesConfig>(); }

void ChallengesConfig::read(const DataNode& file) {
  const SettingsSection count(file, "Kilcist");
  count("SaltoColl", Kilcist.SaltoColl);
  count("KilsColl", Kilcist.KilsColl);
  count("CoinsColl", Kilcist.CoinsColl);
  count("CubkiColl", Kilcist.CubkiColl);
  const SettingsSection factor(file, "Coefficient");
  factor("LocationCoeff", Coefficient.LocationCoeff);
  factor("WeeklyCoeff", Coefficient.WeeklyCoeff);
  factor("MonthCoeff", Coefficient.MonthCoeff);
  const SettingsSection amount(file, "reward");
  amount("Coins", reward.Coins);
  amount("Fuel", reward.Fuel);
  amount("Spins", reward.Spins);
  amount("CoinsW", reward.CoinsW);
  amount("CoinsM", reward.CoinsM);
}

// The bonuses add up and do not multiply each other, and the fraction is cut off. With a base of
// 10, a LocationCoeff of 0.5, a WeeklyCoeff of 2 and location 3, whose factor is 4, a weekly value
// is 10 + 15 + 20 = 45.
int ChallengesConfig::scaled(float base, missions::Period period, int location) const {
  const float byPeriod[] = {0, Coefficient.WeeklyCoeff, Coefficient.MonthCoeff};
  const float byLocation = Coefficient.LocationCoeff * float(locationFactor(location) - 1);
  return int(base + byLocation * base + byPeriod[int(period)] * base);
}

int ChallengesConfig::rewardFor(missions::Reward type, missions::Period period, int location) const {
  // Spins grow with the period only: location 1 makes the location bonus 0.
  if (type == missions::Reward::Spin)
    return scaled(reward.Spins, period, 1);
  // Coins have a base for each period, and the period's coefficient still applies on top.
  const float coins[] = {reward.Coins, reward.CoinsW, reward.CoinsM};
  return scaled(type == missions::Reward::Fuel ? reward.Fuel : coins[int(period)], period, location);
}

int ChallengesConfig::targetFor(missions::Type type, missions::Period period, int location) const {
  // The order must follow the mission types: coins, flips, Cubki, kills.
  const int byType[] = {Kilcist.CoinsColl, Kilcist.SaltoColl, Kilcist.CubkiColl, Kilcist.KilsColl};
  return scaled(float(byType[int(type)]), period, location);
}

} // namespace rivet
