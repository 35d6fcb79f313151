#pragma once

#include "garage/InAppSettings.h"

namespace rivet {

/// The premium shop's catalogue, each list in the order of its cells.
struct PremiumShopConfig {
  static constexpr std::string_view kAssetName = "PremiumShopConfig";

  struct PremiumSpecial {
    InAppSettings::Purchases ID{};
    std::string PriceRealMoneyDefault = "$ 0.01";
    std::string Ico;
  };

  struct PremiumCoin : PremiumSpecial {
    bool Video = false;
    bool RealPrice = false;
    int CountAdd = 0;
  };

  struct PremiumFuel : PremiumCoin {
    bool Infinity = false;

    bool isForCoins() const { return !RealPrice && !Video; }
    /// Of an item that is sold for coins, whose price text is that number.
    int coinPrice() const;
  };

  std::vector<PremiumCoin> Coins;
  std::vector<PremiumFuel> Fuel;
  /// The start pack, the mega pack, the Alien and the Dragon.
  std::vector<PremiumSpecial> SpecialOffer;

  static PremiumShopConfig& instance();
  void read(const DataNode& file);
};

} // namespace rivet
