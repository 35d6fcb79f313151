/*
 * Holds the widgets and state of the panels that open over the map, such as the level's goals, the
 * login and the share. The goal panel lives from ShowToDo to the end of the closing clip that
 * CloseToDoList plays, and in between it keeps its own copy of the level and a display truck. A
 * share is followed through fbPostState, which the callback sets and a waiting routine watches.
 */
#pragma once

#include "app/config/SerializableClasses.h"
#include "engine/core/Color.h"
#include "engine/ui/Fwd.h"
#include "map/levels/LevelsInterfaces.h"
#include "race_ui/RacePictures.h"

#include <optional>

namespace rivet {

class Car2DController;
class ClipPlayer;

/// A layer of panels over the map, each hidden until it is asked for. Its counters and buttons are for when the
/// scene is opened without the map, whose frame has its own; any of them may be missing.
class GalleryCanvasViewWindows final : public Component, public ILevelsWindowsView {
public:
  using LevelData = SerializableClasses::LevelData;
  // FacebookShare sets Processing. onPostComplete sets Ended for a success and a failure alike, so
  // Ended does not mean that the post went out.
  enum class FBPostState { Default, Processing, Ended };
  // One clip serves both ways: ShowToDo plays it forwards and CloseToDoList backwards.
  static constexpr const char* kGoalPanelClip = "NewBriefingWindow";

  Handle<ui::Label> txtFuel, txtCoins, cupsCountText, starsCountText, fortuneTimer;
  Handle<Object> fuelInfinity, globalBtn;
  Handle<ClipPlayer> animatorCarShopUpgAvailable;
  Handle<ui::Button> BackButton, btnLeaderboard, btnAchievements, btnFortune;
  /// Shown while a spin is ready.
  Handle<Object> fortuneGlow;

  Handle<Object> fb_LoginPanel, fb_btnLogin, fb_btnLoginReward, fb_beatFriend;
  Handle<Object> fb_ConnectionSuccess, fb_ConnectionFailed;
  Handle<Object> fbNewObj, fbNewObjConnected, loadingObj;
  Handle<ui::Label> fb_rewardText;
  // Picks the panel that onLogged opens after a success: fbNewObjConnected when true,
  // fb_ConnectionSuccess when false.
  bool isFirstFbLogin = false;

  Handle<Object> BuyPackPanel, NoCupsPanel, CongratsPanel, TurnireOpenedWindow, TurnireWinWindow;
  Handle<ui::Button> BuyPackBuyButton, CloseBuyPackButton, NoCupsBuyButton, CloseNoCupsButton, CloseCongratsButton;
  Handle<ui::Label> NoCupsText;

  Handle<Object> TurniresPanel;
  Handle<ui::Button> TurnireButton, TurnireExitButton;
  std::vector<Handle<ui::Button>> TurnireLVLButtons;

  /// Its object is the goal panel.
  Handle<ClipPlayer> ToDoAnimator;
  Handle<ui::Label> ToDoCaptionText, CupText, StarText;
  RaceMissionImages missionImages1_4, missionImages5_5;
  std::vector<Handle<Object>> locationimages;
  Handle<Object> todoSpawnPoint, ToDoUpgradeAvailable, ToDoUpgradeAvailable2;
  Handle<ui::Image> Cup, Star;
  Handle<ClipPlayer> CupAnim, CupTextAnim, StarAnim, StarTextAnim;
  // btnToDoRace and btnToDoRaceADS stand in for each other, as do btnToDoCarShop and
  // btnToDoGarage: showTruckAndButtons leaves one of each pair visible.
  Handle<ui::Button> btnToDoCarShop, btnToDoGarage, btnToDoRace, btnToDoRaceADS, btnToDoOverCar;
  Color btnCarShopColorNoUpgrades, btnCarShopColorUpgradesAvailable;
  Color btnRaceColorNoUpgrades, btnRaceColorUpgradesAvailable;

  void Init(ILevelsController& cont) override;
  void SetCupsStar(std::string cupsText, std::string starsText) override;
  void ShowBuyPack(std::string price) override;
  void ShowNoCups(int neededCups, std::string price) override;
  void ShowCongrats() override;
  void ShowTurnireOpened() override;
  /// Binds what needs no controller, and starts the wheel's countdown.
  void bindButtons();

  void btnCarShopClick();
  void btnShopClick() { btnShopClick2(true); }
  void btnShopClick2(bool isCoins);

  void ShowTurnires();
  void HideTurnires();

  void FbLoginClick();
  void FacebookShare();

  void ShowToDo(const LevelData& level);
  void CloseToDoList();
  void ToDoLoadLevel();
  void ToDoCarShop();

private:
  void onCreate() override;
  void onEnable() override;
  void onDisable() override;
  void onUpdate() override;
  void showUpgradeBadge();
  void hidePanels();
  void tellController(void (ILevelsController::*handler)());
  Routine countDownToSpin();
  static void startTournamentLevel(int level);

  void showLoginWidgets();
  void onLogged(bool success);
  void onPostComplete(bool success);
  Routine waitForPost();

  void showGoals(const LevelData& level);
  void showTruckAndButtons();
  void removeTruck();

  ILevelsController* controller = nullptr;
  int pCurrency = 0;
  FBPostState fbPostState = FBPostState::Default;
  bool TurnireInited = false;
  // The truck on the goal panel. It is replaced at each showing, and removeTruck destroys its
  // whole object, not just this component.
  Handle<Car2DController> todoCar;
  std::optional<LevelData> leveData;
  RunningRoutine spinCountdown_;
};

} // namespace rivet
