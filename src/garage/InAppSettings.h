#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rivet {

class DataNode;

/// The store's identifier of every premium good.
struct InAppSettings {
  static constexpr std::string_view kAssetName = "InAppSettings";

  enum class Purchases {
    Moneytier1,
    Moneytier2,
    Moneytier3,
    Moneytier4,
    OpenAllLevelsIOS,
    OpenAllLevelsAnd,
    CarAlianAnd,
    CarAlianIOS,
    CarAlianDisc,
    CarDragon,
    CarDragonDisc,
    UnlimitedFuel,
    Megapack,
    Startpack,
    DiscountCoin,
    WorldEgypt,
    WorldPompeii,
    WorldAntarctica,
    WorldTransylvania,
    WorldNemesis,
    WorldNecropolice,
  };

  /// The kind that opens location 1 to 6.
  static Purchases locationKind(int location) { return Purchases(int(Purchases::WorldEgypt) + location - 1); }

  InAppSettings();
  static InAppSettings& instance();
  void read(const DataNode& file);

  std::string Moneytier1, Moneytier2, Moneytier3, Moneytier4;
  std::string OpenAllLevelsIOS, OpenAllLevelsAnd;
  std::string CarAlianAnd, CarAlianIOS, CarAlianDisc, CarDragon, CarDragonDisc;
  std::string UnlimitedFuel, Megapack, Startpack, DiscountCoin;
  std::string WorldEgypt, WorldPompeii, WorldAntarctica, WorldTransylvania, WorldNemesis, WorldNecropolice;
  /// The identifiers of the one-time products.
  std::vector<std::string> nonConsumable;

  /// Empty for a kind that is not one.
  std::string GetSKU(Purchases kind) const;
  /// In the order in which the store registers them.
  std::vector<std::string> GetAllSKU() const;
  /// A preference under the product's identifier, else the configured price.
  std::string GetDefaultPrice(Purchases kind) const;
};

} // namespace rivet
