/*
 * Reads, prices and raises the upgrade levels in a truck's record. One table maps each upgrade
 * line to its bought level, its fitted level and its price list, so the functions need no case for
 * each line. Prices are listed by level, and the affordability checks build on nextUpgradePrice.
 * The defaults are written into the same records and then saved together.
 */
#include "vehicle/Upgrades.h"

#include "app/ProgressManager.h"
#include "app/Singleton.h"
#include "app/config/Config.h"
#include "engine/core/World.h"

namespace rivet {
namespace {

using records::CarUpgrades;
using SerializableClasses::ShopData;

struct LineFields {
  int CarUpgrades::*bought;
  int CarUpgrades::*fitted;
  std::vector<int> ShopData::*prices;
};

const LineFields& fieldsOf(UpgradeLine line) {
  // The rows must stand in the order of UpgradeLine, whose value is the index. Engine, armour and
  // nitro have a single field, so buying a level also fits it.
  static constexpr std::array<LineFields, kUpgradeLines.size()> fields{{
      {&CarUpgrades::engineActLev, &CarUpgrades::engineActLev, &ShopData::Engine},
      {&CarUpgrades::armorActLev, &CarUpgrades::armorActLev, &ShopData::Armor},
      {&CarUpgrades::boughtAbsorbers, &CarUpgrades::activeAbsorber, &ShopData::Absorbers},
      {&CarUpgrades::nitroActLev, &CarUpgrades::nitroActLev, &ShopData::Nitro},
      {&CarUpgrades::boughtWheels, &CarUpgrades::activeWheel, &ShopData::Wheels},
      {&CarUpgrades::boughtWeapons, &CarUpgrades::activeWeapon, &ShopData::Weapons},
  }};
  return fields[std::size_t(line)];
}

bool canAffordAnything(int index, int coins) {
  const CarUpgrades& truck = progress().GetCar(index);
  const ShopData prices = Config::shopPrices(index);
  for (UpgradeLine line : kUpgradeLines)
    if (canAffordUpgrade(truck, prices, line, coins))
      return true;
  // A ram slot has one piece and no levels, so it can be bought until its entry is 1. The smaller
  // count keeps the index within both lists.
  for (std::size_t slot = 0; slot < std::min(prices.Ram1.size(), std::size_t(kRamPieceCount)); ++slot)
    if (prices.Ram1[slot] <= coins && truck.ramSkiner[slot] != 1)
      return true;
  return false;
}

// Never lowers a field, so a player who has gone beyond the default keeps the higher level.
void raiseTo(int level, std::initializer_list<int*> fields) {
  for (int* field : fields)
    *field = std::max(*field, level);
}

void giveDefaults(CarUpgrades& truck, int index) {
  constexpr int kPredatorLevel = 2;
  constexpr int kDefenderLevel = 4;
  if (index <= kTournamentTruck)
    truck.activeColor = -1;
  if (index == kPredatorTruck) {
    // These parts are only marked as bought; which weapon, wheels and absorbers are fitted stays
    // as it was.
    raiseTo(kPredatorLevel, {&truck.boughtWeapons, &truck.boughtWheels, &truck.boughtAbsorbers});
  } else if (isFullyBuiltTruck(index)) {
    for (UpgradeLine line : kUpgradeLines)
      truck.*fieldsOf(line).bought = topUpgradeLevel(index);
    std::ranges::fill(truck.ramSkiner, 1);
  } else if (index == kTournamentTruck) {
    // Unlike the other trucks' defaults, this one also raises the fitted wheels.
    raiseTo(kDefenderLevel, {&truck.boughtWeapons, &truck.boughtWheels, &truck.activeWheel, &truck.boughtAbsorbers,
                             &truck.engineActLev, &truck.nitroActLev, &truck.armorActLev});
  }
}

} // namespace

int topUpgradeLevel(int truck) { return isFullyBuiltTruck(truck) ? kUpgradeLevels : kUpgradeLevels - 1; }

int upgradeLevel(const CarUpgrades& truck, UpgradeLine line) { return truck.*fieldsOf(line).bought; }

void raiseUpgrade(CarUpgrades& truck, UpgradeLine line) {
  // Worked out once, before either write. Where bought and fitted are the same field, adding one
  // in each write would raise it by two.
  const int level = upgradeLevel(truck, line) + 1;
  truck.*fieldsOf(line).bought = level;
  truck.*fieldsOf(line).fitted = level;
}

// The span looks into the given prices, so they must outlive it.
std::span<const int> upgradePrices(const ShopData& prices, UpgradeLine line) { return prices.*fieldsOf(line).prices; }

std::optional<int> nextUpgradePrice(const CarUpgrades& truck, const ShopData& prices, UpgradeLine line) {
  const auto byLevel = upgradePrices(prices, line);
  // A line at level 2 costs entry 3. With four entries, level 3 would need entry 4 and gets
  // nothing, which canAffordUpgrade treats as not affordable.
  const auto next = std::size_t(upgradeLevel(truck, line)) + 1;
  return next < byLevel.size() ? std::optional(byLevel[next]) : std::nullopt;
}

bool canAffordUpgrade(const CarUpgrades& truck, const ShopData& prices, UpgradeLine line, int coins) {
  const auto price = nextUpgradePrice(truck, prices, line);
  return price && *price <= coins;
}

bool UpgragesChecker::IsAnyUpgradeAvailable(int carNum, bool ignoreUnBounghtCar) {
  const auto& game = progress().game();
  for (int truck = 0; truck < kTruckCount; ++truck) {
    // A negative carNum asks about every truck, and one match is enough.
    const bool asked = carNum < 0 || truck == carNum;
    if (asked && (ignoreUnBounghtCar || game.boughtCars[std::size_t(truck)]) && canAffordAnything(truck, game.currency))
      return true;
  }
  return false;
}

CarsDefaultUpgrades& CarsDefaultUpgrades::instance() { return sceneInstance<CarsDefaultUpgrades>("DarDefaults"); }

// Runs at each start of the component; repeating it leaves the same levels, since giveDefaults
// sets fixed values or raises to them.
void CarsDefaultUpgrades::UpdateSettings() {
  for (int truck = 0; truck < kTruckCount; ++truck)
    giveDefaults(progress().GetCar(truck), truck);
  ProgressManager::Save(ProgressManager::SaveType::CarUpgrades);
}

} // namespace rivet
