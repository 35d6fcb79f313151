#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"

namespace rivet {

class Animator;
class Car2DController;
class CarSelectNewView;
class ClipPlayer;
class ForMapBtnVideo;
class NewBriefingWindow;
class NewGarageController;
class NewLocationController;
class NewMissionController;
class NewSettingController;
class PremiumShopController;

/// The frame round the world map: its counters, caption and button bars, and the way into every panel.
///
/// There is no stack of windows. A panel sets `Settings::OpenWindow` while it is shown and closes when the flag is
/// cleared (see MapPanel); whoever clears it, the bars come back.
/// The race windows use the template "pane_topFunctional", which has only the counters, the caption and the shop.
class MapUIView final : public Component {
public:
  /// Set on `_animGlobalAnimator` while no panel is open.
  static constexpr const char* kMainFlag = "is_MAIN";

  /// Real seconds between two rounds of the attention icons, and between two icons of a round.
  float DelayAnims = 5;
  float offsetAnims = 1;

  Handle<Animator> _animGlobalAnimator, _animDice, _animFuel, _animCoins;
  Handle<Animator> _animBotomFunc, _animBotomFuncLeft, _animMinusFuel;
  std::vector<Handle<Animator>> _listAnimatorsIcons;
  std::vector<Handle<ClipPlayer>> _listAnimsIcons;

  Handle<ui::Button> _btnPremiumShop, _btnPremiumShopC, _btnPremiumShopF, _btnFortune, _btnSettings, _btnSocial;
  Handle<ui::Button> _btnBack, _btnAchievement, _btnLeaderbord, _btnGarage, _btnSellectLocation;
  Handle<ui::Label> _txtBriefing, _txtFuel, _txtCoins, _txtStars, _txtCups, _txtTimerFortune;
  Handle<ui::Image> _imgFill;

  /// The parent of the panels, which lie behind the top bar, and that of the pop-ups, which lie in front of it.
  Handle<Object> _objParrentFortune, _objParrentOverlay;
  Handle<Object> _objInfinityFuel, _objUpdAvalibl, _objMissionAvalibl;
  Handle<Object> _obj2DFuel, _obj2DCoin, _objCenterPane, _objLeftPane;

  Handle<NewBriefingWindow> _newBriefing;
  Handle<ForMapBtnVideo> _forMapBtnVideo;

  /// The showroom's stands and their trucks by truck index; a truck is there once it has been shown.
  /// See `showroomView` for putting them on the screen.
  std::vector<Handle<Object>> Cars;
  std::vector<Handle<Car2DController>> CarsController;

  /// The frame of this scene, or null.
  static MapUIView* instance();

  // Counters

  void SetCoins(std::string CoinsValue);
  void SetFuel(std::string FuelValue);
  void SetCupsStar(std::string cupsText, std::string starText);
  /// Count up to the stored balance, to which `Value` has been added already.
  void SetCoinsIenumerator(int Value, int Tackts);
  void SetFuelIenumerator(int Value, int Tackts);
  /// Show the stored balances at once.
  void showCoins();
  void showFuel();
  /// Shows the new amount and lets a race's worth drop out of the counter.
  void showFuelSpent();

  static int totalCups();
  static int totalStars();
  /// A daily mission is still open.
  static bool CheckMission();
  /// The tank is full.
  static bool CheckFuel();

  // Panels

  void PremiumShow(bool isFuel);
  void FortuneShow();
  void ShowCHALLENGES();
  void carsellect();
  /// These two only put the bars away and set the caption; the caller shows the panel.
  void ShowBriefingAdd(const std::string& lvlNum);
  void ShowFollowUS();
  /// Closes what is open, unless that is a turning wheel or a race is about to load.
  void Hide();
  void hidebtnvideo();
  /// Leaves only the coin and fuel counters showing.
  void Show2d();
  /// Made on first use.
  NewGarageController& garage();

  Routine TextLocaliztionDelay(Handle<ui::Label> txt, std::string key);
  /// Starts that routine for the frame's own caption.
  void showCaption(std::string key);
  /// For the shop to start on the frame as it closes: back to the garage, if the player came from there.
  Routine delayOpenGarage();

  // Showroom

  /// Builds the truck on first use, when its stand must be active, and dresses it as upgraded.
  void SpawnCar(int _carNum);
  /// Hides every truck but the active one, which it dresses and returns.
  Car2DController& showActiveTruck();

private:
  void onCreate() override;
  void onEnable() override;
  void onStart() override;
  void onUpdate() override;

  bool isOnMap() const { return _animBotomFunc != nullptr; }
  void AttachEvents();
  void goBack();
  void showSettings();
  void showLocations();
  Routine openShop(bool isFuel);
  bool mayClose() const;
  bool showsMain() const;
  void showMain(bool main);
  /// A panel may have finished a mission, or sold or chosen a truck.
  void catchUpWithPanels();
  template <class Panel> Panel& panel(Handle<Panel>& slot, std::string_view templateName);

  Routine countUp(Handle<Animator> pulse, void (MapUIView::*write)(std::string), int (*balance)(), int gain, int steps);
  void showTrophies();
  void showUpgradeBadge();
  /// Whoever changes a balance, and however, its counter follows.
  void followBalances();
  void showRefill();
  Routine countDownToSpin();
  Routine drawAttention();
  Routine nudgeIcons();

  Handle<CarSelectNewView> _newCarSelect;
  Handle<NewGarageController> _newGarageController;
  Handle<NewSettingController> _newSettingController;
  Handle<NewLocationController> _newLocationController;
  Handle<NewMissionController> _newMissionController;
  Handle<PremiumShopController> _premiumShopController;
  RunningRoutine shopOpening_, captioning_, coinCount_, fuelCount_;
  int seenCoins_ = 0;
  int seenFuel_ = 0;
};

} // namespace rivet
