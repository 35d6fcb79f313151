#pragma once

#include "rewards/missions/MissionRules.h"

namespace rivet {

class DataNode;

/// The targets and rewards of the challenges, which grow with the location and the period.
struct ChallengesConfig {
  static constexpr std::string_view kAssetName = "ChallengesConfig";

  struct Currency {
    int SaltoColl = 0, KilsColl = 0, CoinsColl = 0, CubkiColl = 0;
  };
  struct coeff {
    float LocationCoeff = 0, WeeklyCoeff = 0, MonthCoeff = 0;
  };
  struct Reward {
    float Coins = 0, Fuel = 0, Spins = 0, CoinsW = 0, CoinsM = 0;
  };

  Currency Kilcist;
  coeff Coefficient;
  Reward reward;

  static ChallengesConfig& instance();
  void read(const DataNode& file);

  int rewardFor(missions::Reward type, missions::Period period, int location) const;
  int targetFor(missions::Type type, missions::Period period, int location) const;

private:
  int scaled(float base, missions::Period period, int location) const;
};

} // namespace rivet
