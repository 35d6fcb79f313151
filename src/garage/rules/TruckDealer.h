#pragma once

#include "app/config/SerializableClasses.h"
#include "engine/core/Component.h"

#include <vector>

namespace rivet {

/// What both truck selections know: the data of the cards, and how each truck is had.
class TruckDealer : public Component {
public:
  struct CarInfoPanel {
    std::string Name;
    bool isBuyed = false;
    bool isUpgradeAvalible = false;
    bool isPurchaseAvalible = false;
    bool isForRealMoney = false;
    /// With its currency sign; then as a plain number, with the currency's code.
    std::string RealMoneyPrice;
    std::string RealMoneyPrice2;
    std::string RealMoneyPrice2Code;
    int CoinsPrice = 0;
    int StarsPrice = 0;
    int CupsPrice = 0;
    int EngineChar = 0;
    int RocketChar = 0;
    int TurboChar = 0;
    int HealthChar = 0;
  };

  /// Both are by truck, and empty until the screen has started.
  std::vector<SerializableClasses::ShopData> PriceData;
  std::vector<CarInfoPanel> CarsInfo;

  int TotalStars() const;
  int TotalCups() const;
  static int TotalCoins();

  void UpdateInfo();
  /// Whether the coins buy a level, a decal or a tuning part for it.
  bool isUpgradeAvalible(int car) const;
  bool isPurchaseAvalible(int car) const;
  /// Fills in the four statistics.
  static void GetCarChar(CarInfoPanel& c, int id);
  /// Delivers a truck that the store has been paid for.
  void BuyCarForRealMoney(int carnum, bool discount);

  virtual void TempRefresh() {}
  virtual void UpdateDiscounts() {}

protected:
  /// Stars and cups are counted over the first so many locations.
  explicit TruckDealer(int countedLocations) : countedLocations_(countedLocations) {}

  void loadPrices();
  /// By first place or by the mission.
  static bool isWon(int location, int level);
  static bool isPredatorUnlocked();
  /// Charges for it and saves. False when it is owned, locked or too dear.
  bool takePredator(bool makeActive);
  /// The same at the player's wish, with a sound and a refresh.
  bool buyPredator();
  void buyPremium(int truck);
  /// Makes an owned truck the active one.
  static void choose(int truck);
  static void markChosen(int truck);
  /// Owned, but never chosen.
  static bool isNew(int truck);

private:
  const int countedLocations_;
};

} // namespace rivet
