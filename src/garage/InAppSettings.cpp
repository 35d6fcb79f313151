/*
 * Maps each premium good to its store identifier and default price. One table, kGoods, drives the
 * identifiers: the constructor builds each from a prefix and the row's tail, read passes the same
 * members to the settings file by name, and the lookups go back through the table. Prices take a
 * second path, from a stored preference or else from configuredPrice. A new good needs an enum
 * value, a string member and a row in the table, and a case in configuredPrice if it has a price.
 */
#include "garage/InAppSettings.h"

#include "app/config/PriceConfig.h"
#include "app/config/SettingsAsset.h"
#include "engine/storage/Preferences.h"
#include "platform/ServiceSettings.h"

namespace rivet {
namespace {

using Kind = InAppSettings::Purchases;
// Chooses which of the two identifier prefixes a good gets.
enum class Seller { Publisher, Studio };

struct Good {
  Kind kind;
  std::string_view name;
  // A pointer to the member that holds the identifier, which lets one loop fill, read or list them
  // all.
  std::string InAppSettings::*field;
  Seller seller;
  const char* tail;
};

using enum Seller;
using S = InAppSettings;

/// In the store's order.
constexpr Good kGoods[] = {
    {Kind::Moneytier1, "Moneytier1", &S::Moneytier1, Publisher, ".qrx.coinstier1"},
    {Kind::Moneytier2, "Moneytier2", &S::Moneytier2, Publisher, ".qrx.coinstier2"},
    {Kind::Moneytier3, "Moneytier3", &S::Moneytier3, Publisher, ".qrx.coinstier3"},
    {Kind::Moneytier4, "Moneytier4", &S::Moneytier4, Publisher, ".qrx.coinstier4"},
    {Kind::OpenAllLevelsIOS, "OpenAllLevelsIOS", &S::OpenAllLevelsIOS, Publisher, ".qrx.unlockalllevels"},
    {Kind::OpenAllLevelsAnd, "OpenAllLevelsAnd", &S::OpenAllLevelsAnd, Publisher, ".qrx.openalllevels"},
    {Kind::CarAlianAnd, "CarAlianAnd", &S::CarAlianAnd, Publisher, ".qrx.car"},
    {Kind::CarAlianIOS, "CarAlianIOS", &S::CarAlianIOS, Publisher, ".qrx.car.alien"},
    {Kind::CarDragon, "CarDragon", &S::CarDragon, Studio, ".car2"},
    {Kind::CarAlianDisc, "CarAlianDisc", &S::CarAlianDisc, Studio, ".qrx.cardiscount"},
    {Kind::CarDragonDisc, "CarDragonDisc", &S::CarDragonDisc, Studio, ".qrx.car2discount"},
    {Kind::UnlimitedFuel, "UnlimitedFuel", &S::UnlimitedFuel, Publisher, ".qrx.unlimitedfuel"},
    {Kind::DiscountCoin, "DiscountCoin", &S::DiscountCoin, Studio, ".qrx.coinstier4discount"},
    {Kind::Startpack, "Startpack", &S::Startpack, Studio, ".qrx.megapack2"},
    {Kind::Megapack, "Megapack", &S::Megapack, Publisher, ".qrx.megapack"},
    {Kind::WorldEgypt, "WorldEgypt", &S::WorldEgypt, Studio, ".qrx.world1"},
    {Kind::WorldNemesis, "WorldNemesis", &S::WorldNemesis, Studio, ".qrx.world5"},
    {Kind::WorldPompeii, "WorldPompeii", &S::WorldPompeii, Studio, ".qrx.world2"},
    {Kind::WorldAntarctica, "WorldAntarctica", &S::WorldAntarctica, Studio, ".qrx.world3"},
    {Kind::WorldNecropolice, "WorldNecropolice", &S::WorldNecropolice, Studio, ".qrx.world6"},
    {Kind::WorldTransylvania, "WorldTransylvania", &S::WorldTransylvania, Studio, ".qrx.world4"},
};

std::string configuredPrice(Kind kind) {
  using enum InAppSettings::Purchases;
  const PriceConfig& prices = PriceConfig::instance();
  switch (kind) {
  // The coin tiers are one behind the packs: tier 1 takes pack 2, and tier 4 takes pack 5.
  case Moneytier1:
    return prices.currency.coinsPack2DefaultPrice;
  case Moneytier2:
    return prices.currency.coinsPack3DefaultPrice;
  case Moneytier3:
    return prices.currency.coinsPack4DefaultPrice;
  case Moneytier4:
  case DiscountCoin:
    return prices.currency.coinsPack5DefaultPrice;
  case OpenAllLevelsIOS:
  case OpenAllLevelsAnd:
    return prices.levelsGallery.openAllDefaultPrice;
  case CarAlianAnd:
  case CarAlianIOS:
    return prices.carPrices.car3DefaultPrice;
  case CarAlianDisc:
    return prices.carPrices.car3DiscPrice;
  case CarDragon:
    return prices.carPrices.car4DefaultPrice;
  case CarDragonDisc:
    return prices.carPrices.car4DicsPrice;
  case UnlimitedFuel:
    return prices.energy.fuelPack5DefaultPrice;
  case Megapack:
    return "$8.00";
  case Startpack:
    return "$7.00";
  default:
    // Relies on the six worlds standing together in the enum, from WorldEgypt to WorldNecropolice;
    // another kind put between them would also cost $2.00.
    return kind >= WorldEgypt && kind <= WorldNecropolice ? "$2.00" : "";
  }
}

} // namespace

InAppSettings::InAppSettings() {
  const auto& identity = platform::serviceSettings().identity;
  // CarDragon, for example, becomes the studio prefix followed by ".car2".
  for (const Good& good : kGoods)
    this->*good.field = (good.seller == Publisher ? identity.publisherPrefix : identity.studioPrefix) + good.tail;
}

InAppSettings& InAppSettings::instance() { return settingsAsset<InAppSettings>(); }

void InAppSettings::read(const DataNode& file) {
  const SettingsSection take(file);
  for (const Good& good : kGoods)
    take(good.name, this->*good.field);
  take("nonConsumable", nonConsumable);
}

std::string InAppSettings::GetSKU(Purchases kind) const {
  // Searched by kind, since the table's order differs from the enum's: value 8 is CarAlianDisc,
  // but row 8, counted from 0, is CarDragon.
  const Good* good = std::ranges::find(kGoods, kind, &Good::kind);
  return good == std::end(kGoods) ? "" : this->*good->field;
}

std::vector<std::string> InAppSettings::GetAllSKU() const {
  std::vector<std::string> all;
  for (const Good& good : kGoods)
    all.push_back(this->*good.field);
  return all;
}

std::string InAppSettings::GetDefaultPrice(Purchases kind) const {
  // The preference is stored under the full identifier, so a price kept under an old one is not
  // found after the identifier changes.
  return preferences().text(GetSKU(kind), configuredPrice(kind));
}

} // namespace rivet
