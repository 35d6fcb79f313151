#include "app/config/PriceConfig.h"

#include "app/config/SettingsAsset.h"

namespace rivet {
namespace {

void readSection(SettingsSection field, PriceConfig::Currency& currency) {
  field("coinsPack1", currency.coinsPack1);
  field("coinsPack2", currency.coinsPack2);
  field("coinsPack3", currency.coinsPack3);
  field("coinsPack4", currency.coinsPack4);
  field("coinsPack5", currency.coinsPack5);
  field("coinsPack2DefaultPrice", currency.coinsPack2DefaultPrice);
  field("coinsPack3DefaultPrice", currency.coinsPack3DefaultPrice);
  field("coinsPack4DefaultPrice", currency.coinsPack4DefaultPrice);
  field("coinsPack5DefaultPrice", currency.coinsPack5DefaultPrice);
  field("coinsPack3Benefit", currency.coinsPack3Benefit);
  field("coinsPack4Benefit", currency.coinsPack4Benefit);
  field("coinsPack5Benefit", currency.coinsPack5Benefit);
}

void readSection(SettingsSection field, PriceConfig::Energy& energy) {
  field("fuelPack1", energy.fuelPack1);
  field("fuelPack2", energy.fuelPack2);
  field("fuelPack3", energy.fuelPack3);
  field("fuelPack4", energy.fuelPack4);
  field("fuelPack5Unlimit", energy.fuelPack5Unlimit);
  field("fuelPack1Price", energy.fuelPack1Price);
  field("fuelPack2Price", energy.fuelPack2Price);
  field("fuelPack3Price", energy.fuelPack3Price);
  field("fuelPack4Price", energy.fuelPack4Price);
  field("fuelPack5DefaultPrice", energy.fuelPack5DefaultPrice);
  field("eachStart", energy.eachStart);
  field("restoreTime", energy.restoreTime);
  field("maxValue", energy.maxValue);
}

void readSection(SettingsSection field, PriceConfig::CarPrices& carPrices) {
  field("car2StarsToUnlock", carPrices.car2StarsToUnlock);
  field("car2CoinsToBuy", carPrices.car2CoinsToBuy);
  field("car3DefaultPrice", carPrices.car3DefaultPrice);
  field("car3DiscPrice", carPrices.car3DiscPrice);
  field("car4DefaultPrice", carPrices.car4DefaultPrice);
  field("car4DicsPrice", carPrices.car4DicsPrice);
}

void readSection(SettingsSection field, PriceConfig::DailyBonus& dailyBonus) {
  field("amountPrefix", dailyBonus.amountPrefix);
  field("day1", dailyBonus.day1);
  field("day2", dailyBonus.day2);
  field("day3", dailyBonus.day3);
  field("day4", dailyBonus.day4);
  field("day5", dailyBonus.day5);
  field("firstRewardDelay", dailyBonus.firstRewardDelay);
}

void readSection(SettingsSection field, PriceConfig::LevelsGallery& levelsGallery) {
  field("openAllDefaultPrice", levelsGallery.openAllDefaultPrice);
  field("location1BossCups", levelsGallery.location1BossCups);
  field("location2BossCups", levelsGallery.location2BossCups);
  field("location3BossCups", levelsGallery.location3BossCups);
  field("location4BossCups", levelsGallery.location4BossCups);
}

void readSection(SettingsSection field, PriceConfig::Facebook& facebook) {
  field("amountPrefix", facebook.amountPrefix);
  field("FirstLoginReward", facebook.FirstLoginReward);
}

void readSection(SettingsSection field, PriceConfig::TimerSettings& timers) {
  field("freeFortune", timers.freeFortune);
  field("videoFortune", timers.videoFortune);
  field("videoCoins", timers.videoCoins);
  field("videoFuel", timers.videoFuel);
  field("discountDragon", timers.discountDragon);
  field("discountAlien", timers.discountAlien);
  field("resultBonusSeconds", timers.resultBonusSeconds);
  field("resultBonusPercents", timers.resultBonusPercents);
}

} // namespace

PriceConfig& PriceConfig::instance() { return settingsAsset<PriceConfig>(); }

void PriceConfig::read(const DataNode& file) {
  file.allowOnly({"currency", "energy", "carPrices", "dailyBonus", "levelsGallery", "facebook", "timers"});
  readSection({file, "currency"}, currency);
  readSection({file, "energy"}, energy);
  readSection({file, "carPrices"}, carPrices);
  readSection({file, "dailyBonus"}, dailyBonus);
  readSection({file, "levelsGallery"}, levelsGallery);
  readSection({file, "facebook"}, facebook);
  readSection({file, "timers"}, timers);
}

} // namespace rivet
