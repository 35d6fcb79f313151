#pragma once

#include "app/config/SerializableClasses.h"
#include "engine/core/Component.h"
#include "vehicle/Upgrades.h"

#include <initializer_list>

namespace rivet {

/// What every screen that improves the active truck sells, and how it is paid. The goods and their price always
/// reach the disk together.
class Workshop : public Component {
public:
  struct CarInfoPanel {
    std::string Name;
    SerializableClasses::ShopData PriceData;
    int RocketChar = 0;
    int RamChar = 0;
    int IdRocket = 0;
    int RocketCount = 0;

    /// The active truck's record in the progress store.
    records::CarUpgrades& CarUpgrades() const;
  };

  CarInfoPanel CarInfo;

  static int CurrentCar();
  static int TotalCoins();
  static void SetTotalCoins(int coins);

  /// Buys the line's next level. With too few coins it sends the player for more.
  bool upgrade(UpgradeLine line);
  bool canUpgrade(UpgradeLine line) const;

  bool EngineUpgrade() { return upgrade(UpgradeLine::Engine); }
  bool NitroUpgrade() { return upgrade(UpgradeLine::Nitro); }
  bool HealthUpgrade() { return upgrade(UpgradeLine::Armor); }
  bool WheelsUpgrade() { return upgrade(UpgradeLine::Wheels); }
  bool RocketsUpgrade() { return upgrade(UpgradeLine::Weapons); }
  bool AbsorbUpgrade() { return upgrade(UpgradeLine::Absorbers); }
  bool CanEngineUpgrade() const { return canUpgrade(UpgradeLine::Engine); }
  bool CanNitroUpgrade() const { return canUpgrade(UpgradeLine::Nitro); }
  bool CanHealthUpgrade() const { return canUpgrade(UpgradeLine::Armor); }
  bool CanWheelsUpgrade() const { return canUpgrade(UpgradeLine::Wheels); }
  bool CanRocketsUpgrade() const { return canUpgrade(UpgradeLine::Weapons); }
  bool CanAbsorbUpgrade() const { return canUpgrade(UpgradeLine::Absorbers); }

  /// True when the truck has the part afterwards.
  bool RamUpgrade(int num);
  /// Whether the coins would buy it, owned or not.
  bool CanRamUpgrade(int num) const;
  /// Buys the decal, or puts a bought one on. True when it is worn afterwards.
  bool DecalUpgrade(int num);
  bool CanDecalUpgrade(int num) const;

  static void SendFirstUpgrade();

protected:
  void loadActiveTruck();
  /// Reports the levels that the player has paid for on these trucks to the mechanic achievements, and returns them.
  static int reportMechanicCount(std::initializer_list<int> trucks);

private:
  /// The truck has changed.
  virtual void showChange() = 0;
  virtual void offerCoins() = 0;
  virtual const char* decalSound() const;

  void commit();
  /// Runs `deliver` and takes the price, or sends the player for coins.
  bool sell(int price, const char* word, const char* sound, const Action& deliver);
};

} // namespace rivet
