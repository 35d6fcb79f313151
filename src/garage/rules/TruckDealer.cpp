/*
 * Fills one card per truck from the shop prices, the progress store and the in-app store, and
 * carries out the ways of getting a truck: coins for the Predator, real money for the fully built
 * ones, a plain choice among those owned. loadPrices comes first, since UpdateInfo sizes the cards
 * by the price list and the price checks look trucks up in it. A store purchase ends in
 * TempRefresh and UpdateDiscounts, which a screen overrides to redraw itself.
 */
#include "garage/rules/TruckDealer.h"

#include "app/Audio.h"
#include "app/ProgressManager.h"
#include "app/config/Config.h"
#include "engine/storage/Preferences.h"
#include "garage/InAppManager.h"
#include "garage/rules/Goods.h"
#include "garage/rules/TruckFigures.h"
#include "map/Trophies.h"
#include "rewards/Fortune.h"
#include "vehicle/Upgrades.h"

#include <fmt/core.h>

namespace rivet {
namespace {

/// The Predator is announced near the end of the second location, and sold after the third one's boss.
constexpr int kAnnouncingLocation = 2;
constexpr int kAnnouncingLevel = 8;
constexpr int kUnlockingLocation = 3;

std::string chosenKey(int truck) { return fmt::format("CarSelectUnlockedClicked_{}", truck); }

// The pointer to member picks the count to add up, so stars and cups share one loop. Locations are
// numbered from 1, and a lastLocation of 0 gives 0.
int countTrophies(int lastLocation, int Trophies::*kind) {
  int total = 0;
  for (int location = 1; location <= lastLocation; ++location)
    total += Trophies::ofLocation(location).*kind;
  return total;
}

} // namespace

int TruckDealer::TotalStars() const { return countTrophies(countedLocations_, &Trophies::stars); }

int TruckDealer::TotalCups() const { return countTrophies(countedLocations_, &Trophies::cups); }

int TruckDealer::TotalCoins() { return progress().game().currency; }

void TruckDealer::loadPrices() {
  // Without this a second call would append the whole list again, and UpdateInfo would make a card
  // for each extra entry.
  PriceData.clear();
  for (int truck = 0; truck < kTruckCount; ++truck)
    PriceData.push_back(Config::shopPrices(truck));
}

void TruckDealer::UpdateInfo() {
  CarsInfo.resize(PriceData.size());
  for (int truck = 0; truck < int(PriceData.size()); ++truck) {
    const auto& prices = PriceData[std::size_t(truck)];
    CarInfoPanel& card = CarsInfo[std::size_t(truck)];
    card.Name = prices.CarName;
    card.isBuyed = ownsTruck(truck);
    card.isUpgradeAvalible = isUpgradeAvalible(truck);
    card.isForRealMoney = prices.isForRealMoney;
    // A real-money truck can be bought whatever the balance, so coins, stars and cups are not
    // asked about.
    card.isPurchaseAvalible = prices.isForRealMoney || isPurchaseAvalible(truck);
    card.CoinsPrice = prices.CarPrice;
    card.StarsPrice = prices.CarStars;
    card.CupsPrice = prices.CarCups;
    GetCarChar(card, truck);
    if (isFullyBuiltTruck(truck)) {
      const InAppManager& store = InAppManager::instance();
      // Asked for once, so that the three texts below describe the same product, discounted or
      // not.
      const auto kind = premiumTruckKind(truck);
      card.RealMoneyPrice = store.GetPrice(kind);
      card.RealMoneyPrice2 = store.GetPriceLocalizedPrice(kind);
      card.RealMoneyPrice2Code = store.GetIsoCurrencyCode(kind);
    }
  }
}

void TruckDealer::GetCarChar(CarInfoPanel& c, int id) {
  const TruckFigures figures = TruckFigures::of(id);
  c.EngineChar = figures.engine;
  c.RocketChar = figures.rockets;
  c.TurboChar = figures.turbo;
  c.HealthChar = figures.health;
}

bool TruckDealer::isUpgradeAvalible(int car) const {
  const auto& decals = PriceData.at(std::size_t(car)).Decals;
  const auto& bought = progress().GetCar(car).boughtDecals;
  // The shorter list sets the bound, as the prices and the record may differ in length.
  for (std::size_t decal = 0; decal < std::min(decals.size(), bought.size()); ++decal)
    if (!bought[decal] && decals[decal] <= TotalCoins())
      return true;
  return UpgragesChecker::IsAnyUpgradeAvailable(car, true);
}

bool TruckDealer::isPurchaseAvalible(int car) const {
  // The Predator's card counts as purchasable from the win that announces it, whatever the
  // balance. The sale itself waits for isPredatorUnlocked, which looks at a later location.
  if (car == kPredatorTruck)
    return isWon(kAnnouncingLocation, kAnnouncingLevel);
  const auto& prices = PriceData.at(std::size_t(car));
  return TotalCoins() >= prices.CarPrice && TotalStars() >= prices.CarStars && TotalCups() >= prices.CarCups;
}

bool TruckDealer::isWon(int location, int level) {
  const auto& result = progress().levels().Pack(location).Level(level);
  return result.isMissionWin || result.isFirstPlace;
}

bool TruckDealer::isPredatorUnlocked() { return isWon(kUnlockingLocation, kBossLevel); }

bool TruckDealer::takePredator(bool makeActive) {
  auto& game = progress().game();
  const int price = PriceData.at(kPredatorTruck).CarPrice;
  // All refusals come before the first change, so a false result leaves coins, trucks and choice
  // as they were. A balance equal to the price is enough.
  if (ownsTruck(kPredatorTruck) || !isPredatorUnlocked() || game.currency < price)
    return false;
  game.boughtCars[kPredatorTruck] = true;
  game.currency -= price;
  if (makeActive)
    game.activeCar = kPredatorTruck;
  ProgressManager::SaveAll();
  return true;
}

bool TruckDealer::buyPredator() {
  if (!takePredator(true))
    return false;
  Audio::PlayAsync("shop_purchase");
  TempRefresh();
  return true;
}

void TruckDealer::buyPremium(int truck) {
  // Read once and captured, so that the delivery uses the discount the truck was sold under, even
  // if the offer ends while the store is still at work.
  const bool discount = Fortune::DiscountCarsIsAvailable();
  InAppManager::instance().Purchase(premiumTruckKind(truck, discount),
                                    [this, truck, discount] { BuyCarForRealMoney(truck, discount); });
}

void TruckDealer::BuyCarForRealMoney(int carnum, bool discount) {
  Audio::PlayAsync("shop_purchase");
  // Set ahead of the grant, whose save of the whole store then includes the new choice.
  progress().game().activeCar = carnum;
  grantPremiumTruck(carnum, discount);
  TempRefresh();
  UpdateDiscounts();
}

void TruckDealer::choose(int truck) {
  progress().game().activeCar = progress().game().RealActiveCar = truck;
  markChosen(truck);
}

void TruckDealer::markChosen(int truck) { preferences().setInteger(chosenKey(truck), 1); }

bool TruckDealer::isNew(int truck) { return ownsTruck(truck) && !preferences().has(chosenKey(truck)); }

} // namespace rivet
