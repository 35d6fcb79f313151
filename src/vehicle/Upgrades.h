#pragma once

#include "engine/core/Component.h"

#include <array>
#include <optional>
#include <span>

namespace rivet {

namespace records {
struct CarUpgrades;
}
namespace SerializableClasses {
struct ShopData;
}

inline constexpr int kPredatorTruck = 1;
inline constexpr int kAlienTruck = 2;
inline constexpr int kDragonTruck = 3;

/// The premium trucks come with every upgrade.
constexpr bool isFullyBuiltTruck(int truck) { return truck == kAlienTruck || truck == kDragonTruck; }
/// The last level of each of its upgrade lines. A premium truck's lies beyond what the garage sells.
int topUpgradeLevel(int truck);

enum class UpgradeLine { Engine, Armor, Absorbers, Nitro, Wheels, Weapons };
inline constexpr std::array kUpgradeLines{UpgradeLine::Engine, UpgradeLine::Armor,  UpgradeLine::Absorbers,
                                          UpgradeLine::Nitro,  UpgradeLine::Wheels, UpgradeLine::Weapons};

/// The level that has been bought.
int upgradeLevel(const records::CarUpgrades& truck, UpgradeLine line);
/// Raises the line by one level and fits the new part. Paying and saving are left to the caller.
void raiseUpgrade(records::CarUpgrades& truck, UpgradeLine line);
/// By level.
std::span<const int> upgradePrices(const SerializableClasses::ShopData& prices, UpgradeLine line);
/// Nothing when the line is at its maximum.
std::optional<int> nextUpgradePrice(const records::CarUpgrades& truck, const SerializableClasses::ShopData& prices,
                                    UpgradeLine line);
bool canAffordUpgrade(const records::CarUpgrades& truck, const SerializableClasses::ShopData& prices, UpgradeLine line,
                      int coins);

class UpgragesChecker {
public:
  static constexpr int kAnyTruck = -1;

  /// Whether the player's coins buy a next level or a ram part. `ignoreUnBounghtCar` counts trucks not owned too.
  static bool IsAnyUpgradeAvailable(int carNum, bool ignoreUnBounghtCar);
};

/// Gives the later trucks the upgrades that they come with.
class CarsDefaultUpgrades final : public Component {
public:
  static CarsDefaultUpgrades& instance();

  /// It also takes the paint off every truck but the last, and saves.
  void UpdateSettings();

private:
  void onStart() override { UpdateSettings(); }
};

} // namespace rivet
