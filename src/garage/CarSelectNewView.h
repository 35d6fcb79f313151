#pragma once

#include "engine/ui/Fwd.h"
#include "garage/CarSelectNewController.h"

namespace rivet {

class Animator;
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
    /// Badges: a new truck, the wheel's discount, an affordable upgrade.
    Handle<Object> CarUnlocked, CarDiscount, UpgradeAvailable;
    Handle<ui::Label> CarDiscountText;
    /// The hint on how the truck is had.
    Handle<Object> Close;
    Handle<ui::Label> CloseText;
    RunningRoutine countdown, hintTimer;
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
  void OnSellectCar(int num);
  void OnBuyCar(int num);

private:
  void InitView() override;
  void onUpdate() override;

  void drawCard(int truck);
  void drawDiscount(int truck);
  Routine DelayName(int i);
  Routine DelayUpgradeInfo();
  Routine ITimerAlienDiscount(Handle<ui::Label> txt);
  Routine ITimerDragonDiscount(Handle<ui::Label> txt);
  Routine countDown(int truck, Handle<ui::Label> txt);
};

} // namespace rivet
