/*
 * Applies what the shops sell or give away: trucks, packs, fuel and video rewards. Each grant
 * changes the player's progress first and then ends in `settlePurchase` or `settleVideo`, which
 * save it, so a change made after that call would miss the save. Buying fuel with coins saves on
 * its own and does not count as a purchase.
 */
#include "garage/rules/Goods.h"

#include "app/GameEnergyLogic.h"
#include "app/ProgressManager.h"
#include "app/Utilities.h"
#include "app/config/PriceConfig.h"
#include "engine/core/Log.h"
#include "map/VideoAllowance.h"
#include "rewards/Fortune.h"
#include "services/AnalyticsManager.h"
#include "vehicle/Upgrades.h"

namespace rivet {
namespace {

constexpr const char* kShopCategory = "premium shop";

// `at` throws for a number outside the list, and a negative one becomes a huge index and throws
// too.
void own(int truck) { progress().game().boughtCars.at(std::size_t(truck)) = true; }

// The view is noted before saving, so that the save comes after both the reward and the used
// allowance.
void settleVideo(VideoAllowance allowance, const std::string& reward) {
  allowance.noteWatched();
  ProgressManager::SaveAll();
  AnalyticsManager::LogEvent("video", "ads_watched", reward);
}

} // namespace

bool ownsTruck(int truck) { return progress().game().boughtCars.at(std::size_t(truck)); }

InAppSettings::Purchases premiumTruckKind(int truck, bool discount) {
  using enum InAppSettings::Purchases;
  // The desktop stands in for an Android phone, so the ALIEN is sold here as it is there.
  if (truck == kAlienTruck)
    return discount ? CarAlianDisc : CarAlianAnd;
  // Truck numbers other than the ALIEN's end up here, so ask only about the two premium trucks.
  return discount ? CarDragonDisc : CarDragon;
}

InAppSettings::Purchases premiumTruckKind(int truck) {
  // The discount is read anew at each call. Use the other overload to stay with a choice made
  // earlier.
  return premiumTruckKind(truck, Fortune::DiscountCarsIsAvailable());
}

void settlePurchase() {
  progress().review().atLeastOnePurchase = true;
  ProgressManager::SaveAll();
}

void reportPurchase(const std::string& good) {
  AnalyticsManager::LogEvent(kShopCategory, good, Utilities::LastAvailableLevelGlobalString());
}

void grantPremiumTruck(int truck, bool discount) {
  constexpr std::array kWords{"predator", "alien", "dragon", "defender", "bugg"};
  // The words start at truck 1, so truck 3 gives "dragon". Truck 0 or one past the end throws
  // here, before anything is granted or saved.
  const char* word = kWords.at(std::size_t(truck - 1));
  logInfo("Purchased {}{}", word, discount ? " discount" : "");
  AnalyticsManager::LogEvent(kShopCategory, word, discount ? "purchased_discount" : "purchased");
  own(truck);
  settlePurchase();
}

// Returns the number of coins added, so the caller need not look up the pack again.
int grantMegaPack() {
  const int coins = PriceConfig::instance().currency.coinsPack4;
  own(kAlienTruck);
  own(kDragonTruck);
  progress().game().currency += coins;
  settlePurchase();
  return coins;
}

void grantStartPack() {
  own(kRhinoTruck);
  progress().game().isInfinite = true;
  settlePurchase();
  reportPurchase("startpack");
}

void grantUnlimitedFuel() {
  progress().game().isInfinite = true;
  settlePurchase();
  reportPurchase("fuel_pack4");
}

bool buyFuel(int amount, int price) {
  int& coins = progress().game().currency;
  // Having exactly the price is enough: 100 coins pay for 100 and leave 0. With 99 the result is
  // false and nothing changes.
  if (coins < price)
    return false;
  coins -= price;
  GameEnergyLogic::instance().AddFuel(amount);
  ProgressManager::SaveAll();
  return true;
}

int coinVideoMultiplier(int lastLocation) {
  // The tournament opens between the second location and the third.
  constexpr std::array kOpeningOrder{1, 2, kTournamentLocation, 3, 4, 6};
  // Searches from the last to open backwards and returns the place counted from 1. With
  // `lastLocation` 3 and location 3 open the result is 4, because the tournament takes the third
  // place. It is 0 when no location qualifies.
  for (std::size_t place = kOpeningOrder.size(); place > 0; --place)
    if (const int location = kOpeningOrder[place - 1];
        location <= lastLocation && progress().levels().Pack(location).isOpen)
      return int(place);
  return 0;
}

void rewardCoinVideo(int coins) {
  progress().game().currency += coins;
  settleVideo(VideoAllowance::coins(), "coins");
}

void rewardFuelVideo(int fuel) {
  // With unlimited fuel there is nothing to add, but the video still counts against the allowance
  // and is reported.
  if (!progress().game().isInfinite)
    GameEnergyLogic::instance().AddFuel(fuel);
  settleVideo(VideoAllowance::fuel(), "fuel");
}

void dropOldDecalsOnce() {
  // Reads the flag and clears it in one step, so a second call returns at once. Nothing is saved
  // here; the change waits for the next save.
  if (!std::exchange(progress().settings().CheakDecalForCar, false))
    return;
  for (int truck = kPredatorTruck; truck <= kTournamentTruck; ++truck) {
    auto& record = progress().GetCar(truck);
    // `assign` also sets the length to `kDecalCount`, whatever length the old record had.
    record.boughtDecals.assign(kDecalCount, false);
    record.activeDecal = -1;
  }
}

} // namespace rivet
