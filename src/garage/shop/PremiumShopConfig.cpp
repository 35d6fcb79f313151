/*
 * Reads the shop's catalogue from a data file into three lists, keeping the order of the entries.
 * The readers build on one another: a pack is an offer with a few more fields, and a fuel item is
 * a pack with one more. Names that are not known and coin prices that cannot be used are reported
 * at the entry that holds them, while loading.
 */
#include "garage/shop/PremiumShopConfig.h"

#include "app/config/SettingsAsset.h"

#include <charconv>

namespace rivet {
namespace {

InAppSettings::Purchases readKind(const DataNode& name) {
  using enum InAppSettings::Purchases;
  static constexpr std::pair<std::string_view, InAppSettings::Purchases> kKinds[] = {
      {"Moneytier1", Moneytier1}, {"Moneytier2", Moneytier2},       {"Moneytier3", Moneytier3},
      {"Moneytier4", Moneytier4}, {"UnlimitedFuel", UnlimitedFuel}, {"Startpack", Startpack},
      {"Megapack", Megapack},     {"CarAlianAnd", CarAlianAnd},     {"CarDragon", CarDragon}};
  for (const auto& [known, kind] : kKinds)
    if (known == name.as<std::string>())
      return kind;
  // Nothing is returned after this, so fail must not come back.
  name.fail("is not sold in this shop");
}

void readOffer(const DataNode& entry, PremiumShopConfig::PremiumSpecial& item) {
  // An entry without an ID keeps the zero value that the item was created with.
  if (const DataNode* kind = entry.find("ID"))
    item.ID = readKind(*kind);
  const SettingsSection field(entry);
  field("PriceRealMoneyDefault", item.PriceRealMoneyDefault);
  field("Ico", item.Ico);
}

void readPack(const DataNode& entry, PremiumShopConfig::PremiumCoin& item) {
  readOffer(entry, item);
  const SettingsSection field(entry);
  field("Video", item.Video);
  field("RealPrice", item.RealPrice);
  field("CountAdd", item.CountAdd);
}

} // namespace

// Reads the digits at the start of the text and stops at the first other character: "500" gives
// 500. Text that starts otherwise, like the default "$ 0.01", leaves the price at 0.
int PremiumShopConfig::PremiumFuel::coinPrice() const {
  int price = 0;
  std::from_chars(PriceRealMoneyDefault.data(), PriceRealMoneyDefault.data() + PriceRealMoneyDefault.size(), price);
  return price;
}

PremiumShopConfig& PremiumShopConfig::instance() { return settingsAsset<PremiumShopConfig>(); }

void PremiumShopConfig::read(const DataNode& file) {
  for (const DataNode& entry : file.items("Coins"))
    readPack(entry, Coins.emplace_back());
  for (const DataNode& entry : file.items("Fuel")) {
    PremiumFuel& item = Fuel.emplace_back();
    readPack(entry, item);
    item.Infinity = entry.get("Infinity", false);
    // Only items for coins are checked, since the price text of the others need not be a number.
    // An item that left its price at the default is caught here.
    if (item.isForCoins() && item.coinPrice() <= 0)
      entry.fail("needs a price in coins");
  }
  for (const DataNode& entry : file.items("SpecialOffer"))
    readOffer(entry, SpecialOffer.emplace_back());
}

} // namespace rivet
