#pragma once

#include "engine/ui/Fwd.h"
#include "garage/CarSelectNewController.h"

namespace rivet {

class Animator;
class DiscountBadge;
class MapUIView;

/// The map's truck selection: a card for each truck, which leads to its garage or tries to buy it.
class CarSelectNewView final : public CarSelectNewController {
public:
  struct CarViewPanel {
    bool IsRealPriceCar = false;
    std::string Ico;
    Handle<ui::Image> Image;
    Handle<ui::Label> CarNameTxt, CarNameTxt2;
    Handle<ui::Label> CarRealPriceTxt, CarRealPriceTxt2Price, CarRealPriceTxt2Code;
    Handle<ui::Label> CarLockedTxt;
    Handle<Object> CarLockedObj, CarLockedObj2RealPrice;
    Handle<ui::Button> BuyCarRealPrice, CarSellectBtn;
    Handle<ui::Label> EngineText, RocketsText, TurboText, HealthText;
    Handle<Object> ownedPlate, padlock;
    /// Badges: a new truck, an affordable upgrade.
    Handle<Object> CarUnlocked, UpgradeAvailable;
    /// Only the premium trucks have one.
    Handle<DiscountBadge> CarDiscount;
    /// The hint on how the truck is had.
    Handle<Object> Close;
    Handle<ui::Label> CloseText;
    RunningRoutine hintTimer;
  };

  std::vector<CarViewPanel> CarsViews;
  Handle<Animator> Anim;
  Handle<MapUIView> _mapUI;

  void Show();
  void TempRefresh() override;
  void RefreshStats();
  void UpdateDiscounts() override;

  void CarSellected(int num);
  void BuyCar(int num);
  void NoEnoughtCups(int num);
  // The same two, followed by a redraw.
  void OnSellectCar(int num);
  void OnBuyCar(int num);

private:
  void InitView() override;
  void onUpdate() override;

  void drawCard(int truck);
};

} // namespace rivet
