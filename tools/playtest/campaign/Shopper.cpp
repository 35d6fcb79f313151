/*
 * Chooses purchases from the player's progress and the shop's prices, then makes them by pressing
 * the garage's buttons. Nothing here changes the purse directly, so it is compared after every
 * press with what the price should leave. The garage is opened only when something can be bought
 * or the other truck is to be chosen.
 */
#include "playtest/campaign/Shopper.h"

#include "app/ProgressManager.h"
#include "app/config/Config.h"
#include "playtest/campaign/Navigator.h"
#include "vehicle/Upgrades.h"

#include <fmt/core.h>

namespace rivet::playtest {
namespace {

constexpr int kMonstro = 0;
/// The garage's items, in the order of `kUpgradeLines`.
constexpr const char* kLineItems[] = {"_itemEngine", "_itemArmor",  "_itemAbsorbers",
                                      "_itemNitro",  "_itemWheels", "_itemRocket"};
/// From this mean level on PREDATOR is the better truck.
constexpr float kPredatorReady = 2.8f;
/// Its boss must be beaten before PREDATOR is sold.
constexpr int kPredatorLocation = 3;

struct Offer {
  std::string item;
  int price;
};

// Gives nothing once the truck has everything. An upgrade line offers its next level only, and a
// ram part is offered until its slot holds 1.
std::optional<Offer> cheapestOffer(int truck) {
  const auto& parts = progress().GetCar(truck);
  const auto prices = Config::shopPrices(truck);
  std::vector<Offer> offers;
  for (UpgradeLine line : kUpgradeLines)
    if (const std::optional price = nextUpgradePrice(parts, prices, line))
      offers.push_back({kLineItems[std::size_t(line)], *price});
  for (std::size_t slot = 0; slot < prices.Ram1.size(); ++slot)
    if (parts.ramSkiner[slot] != 1)
      offers.push_back({fmt::format("_itemTuning{}", slot + 1), prices.Ram1[slot]});
  // The least of an empty list is undefined, hence the test. Of equal prices the first added wins,
  // so an upgrade goes before a ram part.
  return offers.empty() ? std::nullopt : std::optional(std::ranges::min(offers, {}, &Offer::price));
}

// Over six lines, 16 levels give 2.67, which is short of `kPredatorReady`, and 17 give 2.83, which
// passes it.
float meanLevel(int truck) {
  float sum = 0;
  for (UpgradeLine line : kUpgradeLines)
    sum += float(upgradeLevel(progress().GetCar(truck), line));
  return sum / kUpgradeLines.size();
}

int coins() { return progress().game().currency; }

// If the cheapest offer is too dear, so are all the others.
std::optional<Offer> affordableOffer(int truck) {
  const std::optional offer = cheapestOffer(truck);
  return offer && offer->price <= coins() ? offer : std::nullopt;
}

bool ownsPredator() { return progress().game().boughtCars[kPredatorTruck]; }

bool canBuyPredator() {
  return !ownsPredator() && progress().levels().Pack(kPredatorLocation).Level(kBossLevel).isComplete &&
         Config::shopPrices(kPredatorTruck).CarPrice <= coins();
}

} // namespace

Shopper::Receipt Shopper::shop() {
  const int before = coins();
  // Chosen once for each visit: when MONSTRO's last item is bought below, PREDATOR waits until the
  // next shopping.
  const int truck = cheapestOffer(kMonstro) ? kMonstro : kPredatorTruck;
  const bool newTruck = truck == kPredatorTruck && canBuyPredator();
  int items = newTruck;
  // While PREDATOR is not owned, its offers alone must not open the garage, since that would press
  // the card to buy it.
  if (newTruck || ((truck == kMonstro || ownsPredator()) && affordableOffer(truck))) {
    navigator_.openGarage(truck);
    // Asked afresh each time, because a purchase changes both the purse and the offers.
    while (const std::optional offer = affordableOffer(truck)) {
      // With 900 coins and a price of 250, exactly 650 must remain.
      const int expected = coins() - offer->price;
      navigator_.press(offer->item + "/_btnBuy");
      if (coins() != expected)
        throw Failure(fmt::format("{} for {} left {} coins, not {}", offer->item, offer->price, coins(), expected));
      ++items;
    }
    navigator_.returnToMap();
  }

  const int better = ownsPredator() && meanLevel(kPredatorTruck) >= kPredatorReady ? kPredatorTruck : kMonstro;
  if (progress().game().RealActiveCar != better) {
    navigator_.openGarage(better);
    navigator_.returnToMap();
  }
  // A new truck counts as an item, and its price is among the coins.
  return {items, before - coins()};
}

std::string Shopper::outfit() {
  const int truck = progress().game().activeCar;
  return fmt::format("{}+{:.1f} r{}", truck, meanLevel(truck), std::ranges::count(progress().Car().ramSkiner, 1));
}

} // namespace rivet::playtest
