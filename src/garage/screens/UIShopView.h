#pragma once

#include "app/BackKey.h"
#include "engine/core/Color.h"
#include "garage/screens/ScreenBar.h"
#include "garage/screens/UIShopModel.h"

namespace rivet {

class Car2DController;
class HingeJoint;
class Particles;
class TruckStand;

/// The scene "Shop": the active truck on its stand, with all its upgrades, tuning parts and decals in sight.
class UIShopView final : public UIShopModel, public ScreenBar, public BackKeyPanel {
public:
  struct Upgrade {
    Handle<ui::Button> Upg;
    /// How the button looks while the next level is affordable, and while it is not.
    Handle<Object> ActiveBtn, DisActiveBtn;
    std::vector<Handle<Object>> Points;
    Handle<Object> PricePanel, UpgradetPanel;
    Handle<ui::Label> Price, greyPrice;
  };

  struct Ram {
    Handle<ui::Button> Buy;
    Handle<Object> Avalible, Activated, PricePanel, fitCaption;
    /// Its picture on each truck; empty for a truck that cannot have it.
    std::vector<Handle<ui::Image>> Cars;
    Handle<ui::Label> Price;
  };

  struct Decal : Ram {
    bool Blocked = false;
  };

  Handle<Object> TutorialGO;
  /// By truck.
  std::vector<Handle<Object>> CarNames;
  Handle<ui::Button> Race, RACEAD, Levels;
  /// The tints of a picture that is affordable, blocked or fitted.
  Color Avalible, NotAvalible, Active;
  Upgrade Engine, Nitro, Armor, Wheels, Rockets, Absorb;
  /// The hint's copy of the armour line.
  Upgrade hintArmor;
  std::vector<Ram> Rams;
  std::vector<Decal> Decals;

  Handle<TruckStand> CarSpawn;
  float Scale = 1.5f;
  std::vector<Handle<Particles>> UpgradeEffect;
  /// They let the truck rock on its stand, but not tip over.
  std::vector<Handle<HingeJoint>> Joints;
  Handle<Car2DController> Controller;
  bool Inited = false;

  void OnRace() { OnPlayBtnClick(); }
  void OnLevels();
  void OnBack() { Back(); }
  void OnShowCoinsPanelClick(bool isCoins) { ShowBuyCanvasWindow(isCoins); }
  void ShowBuyCanvasWindow(bool isCoins);
  void TutorialClick();

  void ShowCoinsPanel(bool isCoins) override { ShowBuyCanvasWindow(isCoins); }
  void RefreshStats() override;
  void TempRefresh() { showBalances(); }
  /// Ends the hint as soon as the player's coins change.
  Routine iTutorial();

  Rank backKeyRank() const override { return Rank::Screen; }
  bool takeBackKey() override;

private:
  void InitView() override;

  void CheckTutorial();
  void SpawnCar();
  void RefreshCar();
  void bindGoods();
  void showRaceButtons();
  std::vector<std::pair<const Upgrade*, UpgradeLine>> lines() const;
  void drawLine(const Upgrade& item, UpgradeLine line) const;
  /// `price` is nothing for what has been bought.
  void drawTile(const Ram& tile, bool fitted, bool available, std::optional<int> price) const;
  void drawDecal(int decal);
};

} // namespace rivet
