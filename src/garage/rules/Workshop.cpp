/*
 * Sells upgrades, ram parts and decals for the active truck. A purchase looks up its price and
 * hands sell a delivery step; sell charges, delivers and commits, while a refusal changes neither
 * coins nor truck. loadActiveTruck has to run first and again after a change of truck, because
 * prices and name are kept in CarInfo while the record is looked up by the active truck at each
 * call.
 */
#include "garage/rules/Workshop.h"

#include "app/Audio.h"
#include "app/ProgressManager.h"
#include "app/config/Config.h"
#include "engine/storage/Preferences.h"
#include "garage/rules/Goods.h"
#include "services/AnalyticsManager.h"
#include "services/cloud/GameCenterWrapper.h"

namespace rivet {
namespace {

constexpr const char* kUpgradeSound = "shop_upgrade";
constexpr std::string_view kFirstUpgradeKey = "fisrtUpgrade";
constexpr int kFitted = 1;

const char* analyticsWord(UpgradeLine line) {
  // The line's value is the index here, so the words must stay in the order of the UpgradeLine
  // values.
  constexpr std::array<const char*, kUpgradeLines.size()> kWords{"engine", "armor",  "absorbers",
                                                                 "nitro",  "wheels", "rocket"};
  return kWords[std::size_t(line)];
}

/// Nothing for a slot that the price list or the record lacks.
std::optional<int> slotPrice(const std::vector<int>& prices, int slot, int slotCount) {
  // An empty result makes the callers stop before they index the record, so a price in hand also
  // means that the slot is within range.
  if (slot < 0 || slot >= std::min(slotCount, int(prices.size())))
    return {};
  return prices[std::size_t(slot)];
}

/// The levels that a truck comes with, over all its lines.
int freeLevels(int truck) {
  constexpr int kOfPredator = 3 * 2;
  constexpr int kOfDefender = 6 * 4;
  return truck == kPredatorTruck ? kOfPredator : truck == kTournamentTruck ? kOfDefender : 0;
}

} // namespace

records::CarUpgrades& Workshop::CarInfoPanel::CarUpgrades() const { return progress().GetCar(CurrentCar()); }

int Workshop::CurrentCar() { return progress().game().activeCar; }

int Workshop::TotalCoins() { return progress().game().currency; }

void Workshop::SetTotalCoins(int coins) { progress().game().currency = coins; }

void Workshop::loadActiveTruck() {
  dropOldDecalsOnce();
  CarInfo.CarUpgrades().CheckUpdate();
  CarInfo.PriceData = Config::shopPrices(CurrentCar());
  CarInfo.Name = CarInfo.PriceData.CarName;
}

bool Workshop::canUpgrade(UpgradeLine line) const {
  return canAffordUpgrade(CarInfo.CarUpgrades(), CarInfo.PriceData, line, TotalCoins());
}

bool Workshop::upgrade(UpgradeLine line) {
  auto& record = CarInfo.CarUpgrades();
  const auto price = nextUpgradePrice(record, CarInfo.PriceData, line);
  // Without a price the && ends here: nothing is charged, and the player is not sent for coins
  // either.
  return price && sell(*price, analyticsWord(line), kUpgradeSound, [&] { raiseUpgrade(record, line); });
}

bool Workshop::CanRamUpgrade(int num) const {
  const auto price = slotPrice(CarInfo.PriceData.Ram1, num, kRamPieceCount);
  return price && *price <= TotalCoins();
}

bool Workshop::RamUpgrade(int num) {
  const auto price = slotPrice(CarInfo.PriceData.Ram1, num, kRamPieceCount);
  if (!price)
    return false;
  int& part = CarInfo.CarUpgrades().ramSkiner[std::size_t(num)];
  // A part that is already fitted is not charged again. It only clicks, and the answer is still
  // true.
  if (part != kFitted)
    return sell(*price, "ram", kUpgradeSound, [&] { part = kFitted; });
  Audio::PlayAsync("btn_push");
  return true;
}

bool Workshop::CanDecalUpgrade(int num) const {
  const auto price = slotPrice(CarInfo.PriceData.Decals, num, kDecalCount);
  // Unlike CanRamUpgrade, this is false for a decal that is already bought, even when the coins
  // would cover it.
  return price && *price <= TotalCoins() && !CarInfo.CarUpgrades().boughtDecals[std::size_t(num)];
}

bool Workshop::DecalUpgrade(int num) {
  const auto price = slotPrice(CarInfo.PriceData.Decals, num, kDecalCount);
  if (!price)
    return false;
  auto& record = CarInfo.CarUpgrades();
  if (!record.boughtDecals[std::size_t(num)])
    return sell(*price, "stickers", decalSound(), [&] {
      record.boughtDecals[std::size_t(num)] = true;
      record.activeDecal = num;
    });
  // Putting on a bought decal is free and bypasses sell, so the change has to be saved, shown and
  // sounded here.
  record.activeDecal = num;
  commit();
  Audio::PlayAsync(decalSound());
  return true;
}

const char* Workshop::decalSound() const { return kUpgradeSound; }

bool Workshop::sell(int price, const char* word, const char* sound, const Action& deliver) {
  // Exactly the price is enough: 300 coins buy something for 300 and leave 0.
  if (TotalCoins() < price) {
    offerCoins();
    Audio::PlayAsync("btn_push");
    return false;
  }
  // Coins and goods both change in memory before the single save in commit. A save between the two
  // steps could leave the player charged with nothing delivered.
  SetTotalCoins(TotalCoins() - price);
  deliver();
  commit();
  Audio::PlayAsync(sound);
  SendFirstUpgrade();
  AnalyticsManager::LogEvent("Upgrade", CarInfo.Name, word);
  return true;
}

void Workshop::commit() {
  // The save goes first, so the purchase does not depend on what a screen does in showChange.
  ProgressManager::SaveAll();
  showChange();
}

void Workshop::SendFirstUpgrade() {
  // The stored mark makes every later call return here, so the flush below happens for the first
  // upgrade only.
  if (preferences().integer(kFirstUpgradeKey) != 0)
    return;
  preferences().setInteger(kFirstUpgradeKey, 1);
  preferences().flush();
}

int Workshop::reportMechanicCount(std::initializer_list<int> trucks) {
  int total = 0;
  for (int truck : trucks) {
    // Skipping a truck that is not owned also keeps its free levels from being taken off the
    // total.
    if (!ownsTruck(truck))
      continue;
    for (UpgradeLine line : kUpgradeLines)
      total += upgradeLevel(progress().GetCar(truck), line);
    // A Predator whose levels add up to 10 brings 10 - 6 = 4.
    total -= freeLevels(truck);
  }
  using enum GameCenterWrapper::AchievementType;
  for (auto achievement : {TRAINE_MECHANIC, JUNIOR_MECHANIC, SENIOR_MECHANIC})
    GameCenterWrapper::AchievementUpdate(achievement, total);
  return total;
}

} // namespace rivet
