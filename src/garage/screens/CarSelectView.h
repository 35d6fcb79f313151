#pragma once

#include "app/BackKey.h"
#include "engine/core/Color.h"
#include "garage/screens/CarSelectModel.h"
#include "garage/screens/ScreenBar.h"

namespace rivet {

class Car2DController;
class ClipPlayer;
class DiscountBadge;
class TruckStand;

/// The scene "CarSelect": every truck at its best, each standing on its card.
class CarSelectView final : public CarSelectModel, public ScreenBar, public BackKeyPanel {
public:
  /// A card lacks the parts that do not apply to its truck.
  struct CarViewPanel {
    Handle<ui::Image> Back;
    Handle<TruckStand> CarSpawnPoint;
    /// Layout units to one of the truck's.
    float CarSize = 25;
    Handle<ui::Button> CarSellectBtn, CarBuyBtn;
    /// Badges: something for it is affordable; it can be bought; an upgrade is affordable; it is new.
    Handle<Object> ItemHail, CarHail, UpgradeAvailable, CarUnlocked;
    Handle<Object> CoinsCostPanel, StarsCostPanel, CupsCostPanel;
    Handle<ui::Label> CoinsTxt, StarsCostTxt, CupsCostTxt;
    Handle<ui::Label> EngineText, RocketsText, TurboText, HealthText;
    Handle<Object> glowAnimation, activeMark;
    Handle<DiscountBadge> discount;
    Handle<Car2DController> controller;
  };

  struct LockerCarWindow {
    Handle<Object> Window, CompleteNemesis, NoEnoughtCups;
    Handle<ui::Label> NemesisProgress, txtLevel;
  };

  /// The tint of a card whose truck is owned, and of one whose truck is not.
  Color Buyed, Closed;
  LockerCarWindow LockedWindow;
  std::vector<CarViewPanel> CarsViews;
  Handle<ClipPlayer> cupsAnimator;

  void OnBuyCar(int num);
  void OnSellectCar(int num);
  void OnBack() { Back(); }
  void OnShowCoinsPanelClick() { ShowCoinsPanel(); }
  void ShowBuyCanvasWindow(bool isCoins);

  void TempRefresh() override;
  void UpdateDiscounts() override;
  void NoEnoughtCups(int need, int have) override;
  void CompleatNemesis(int progress, int max) override;
  void ShowCoinsPanel() override { ShowBuyCanvasWindow(false); }

  /// Counts the cups on the Predator's card up to those that the player has.
  Routine waitAndAnimateCups(bool onlyLoop);

  Rank backKeyRank() const override { return Rank::Screen; }
  bool takeBackKey() override;

private:
  void InitView() override;

  void drawCard(int truck);
  static void drawPrice(const CarViewPanel& card, const CarInfoPanel& info);
  void SpawnCar(int truck);
  void showLocked(bool nemesis);
};

} // namespace rivet
