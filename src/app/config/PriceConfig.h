#pragma once

#include <string>
#include <string_view>

namespace rivet {

class DataNode;

/// Prices, rewards and periods. A "DefaultPrice" is shown while the store has given none.
struct PriceConfig {
  static constexpr std::string_view kAssetName = "PriceConfigSettings";

  struct Currency {
    int coinsPack1 = 0;
    int coinsPack2 = 0;
    int coinsPack3 = 0;
    int coinsPack4 = 0;
    int coinsPack5 = 0;
    std::string coinsPack2DefaultPrice;
    std::string coinsPack3DefaultPrice;
    std::string coinsPack4DefaultPrice;
    std::string coinsPack5DefaultPrice;
    std::string coinsPack3Benefit;
    std::string coinsPack4Benefit;
    std::string coinsPack5Benefit;
  };

  struct Energy {
    int fuelPack1 = 0;
    int fuelPack2 = 0;
    int fuelPack3 = 0;
    int fuelPack4 = 0;
    float fuelPack5Unlimit = 0;
    int fuelPack1Price = 0;
    int fuelPack2Price = 0;
    int fuelPack3Price = 0;
    int fuelPack4Price = 0;
    std::string fuelPack5DefaultPrice;
    int eachStart = 0;   ///< Fuel taken by a race.
    int restoreTime = 0; ///< Minutes a unit takes to come back.
    int maxValue = 0;    ///< The tank's size.
  };

  struct CarPrices {
    int car2StarsToUnlock = 0;
    int car2CoinsToBuy = 0;
    std::string car3DefaultPrice;
    std::string car3DiscPrice;
    std::string car4DefaultPrice;
    std::string car4DicsPrice;
  };

  struct DailyBonus {
    std::string amountPrefix;
    int day1 = 0;
    int day2 = 0;
    int day3 = 0;
    int day4 = 0;
    int day5 = 0;
    int firstRewardDelay = 0; ///< Minutes.
  };

  struct LevelsGallery {
    std::string openAllDefaultPrice;
    int location1BossCups = 0;
    int location2BossCups = 0;
    int location3BossCups = 0;
    int location4BossCups = 0;
  };

  struct Facebook {
    std::string amountPrefix;
    int FirstLoginReward = 0;
  };

  /// Periods are in seconds.
  struct TimerSettings {
    int freeFortune = 0;
    int videoFortune = 0;
    int videoCoins = 0;
    int videoFuel = 0;
    int discountDragon = 0;
    int discountAlien = 0;
    int resultBonusSeconds = 0;
    int resultBonusPercents = 20;
  };

  Currency currency;
  Energy energy;
  CarPrices carPrices;
  DailyBonus dailyBonus;
  LevelsGallery levelsGallery;
  Facebook facebook;
  TimerSettings timers;

  static PriceConfig& instance();
  void read(const DataNode& file);
};

} // namespace rivet
