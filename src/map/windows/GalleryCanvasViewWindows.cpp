/*
 * Runs the map screen's windows and counters. Init hides the panels, stores the controller and
 * binds the buttons; taps on back and buy go to the controller through tellController, while
 * closing a panel and starting a tournament level are handled here. onUpdate refreshes fuel and
 * coins each frame. The pack, cups, congratulation and tournament news panels share hidePanels,
 * which each of their Show methods calls first so that one replaces another.
 */
#include "map/windows/GalleryCanvasViewWindows.h"

#include "app/Audio.h"
#include "app/GameEnergyLogic.h"
#include "app/GameManager.h"
#include "app/LevelNames.h"
#include "app/ProgressManager.h"
#include "app/config/Config.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/text/Translations.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "garage/shop/ShopWindowHost.h"
#include "map/MapPopUps.h"
#include "map/RaceLauncher.h"
#include "map/SpinCountdown.h"
#include "race_ui/GoalTexts.h"
#include "rewards/RateUs.h"
#include "services/cloud/GameCenterWrapper.h"
#include "services/social/FBManager.h"
#include "vehicle/Upgrades.h"

namespace rivet {
namespace {

/// Of the first location.
constexpr int kLevelThatShowsGlobalButton = 6;

void reportMissingPart() { logError("Not all object all references!!!"); }

} // namespace

void GalleryCanvasViewWindows::onCreate() {
  showUpgradeBadge();
  showLoginWidgets();
  // The rating is requested only while fbNewObj is inactive, a state that is read after
  // showLoginWidgets has run.
  if (!fbNewObj->active() && RateUs::previousSuccessLevelAndFirstWin())
    MapPopUps::requestRating();
}

void GalleryCanvasViewWindows::onEnable() {
  if (globalBtn)
    globalBtn->setActive(progress().levels().Pack(1).Level(kLevelThatShowsGlobalButton).isOpen);
  FBManager::OnLogged().add(this, &GalleryCanvasViewWindows::onLogged);
}

// Undoes the subscription made in onEnable, so that a login doesn't reach a disabled screen and
// enabling again doesn't subscribe twice.
void GalleryCanvasViewWindows::onDisable() { FBManager::OnLogged().remove(this); }

void GalleryCanvasViewWindows::onUpdate() {
  const auto& game = progress().game();
  if (txtFuel) {
    txtFuel->setNumber(GameEnergyLogic::instance().Energy());
    txtFuel->object().setActive(!game.isInfinite);
    fuelInfinity->setActive(game.isInfinite);
  }
  if (txtCoins)
    txtCoins->setNumber(game.currency);
  // pCurrency holds the sum the badge was last worked out for, so the search through the upgrades
  // is repeated only when the coins have changed.
  if (pCurrency != game.currency)
    showUpgradeBadge();
}

void GalleryCanvasViewWindows::showUpgradeBadge() {
  pCurrency = progress().game().currency;
  if (animatorCarShopUpgAvailable)
    animatorCarShopUpgAvailable->object().setActive(
        UpgragesChecker::IsAnyUpgradeAvailable(UpgragesChecker::kAnyTruck, false));
}

void GalleryCanvasViewWindows::Init(ILevelsController& cont) {
  hidePanels();
  SetCupsStar({}, {});
  controller = &cont;
  bindButtons();
  progress().game().activeLevelSelected = false;
}

void GalleryCanvasViewWindows::bindButtons() {
  // A button that is unset gets logged instead of dereferenced, and the rest are still bound.
  const auto bind = [this](ui::Button* button, Action handler) {
    if (button)
      button->setOnClick(this, std::move(handler));
    else
      reportMissingPart();
  };
  bind(BackButton, [this] { tellController(&ILevelsController::OnBackClick); });
  for (ui::Button* buy : {BuyPackBuyButton, NoCupsBuyButton})
    bind(buy, [this] { tellController(&ILevelsController::OnPurchaseClick); });
  for (ui::Button* close : {CloseBuyPackButton, CloseNoCupsButton, CloseCongratsButton})
    bind(close, [this] {
      Audio::PlayAsync("btn_push");
      hidePanels();
    });
  bind(TurnireButton, [this] { ShowTurnires(); });
  bind(TurnireExitButton, [this] { HideTurnires(); });
  bind(btnLeaderboard, GameCenterWrapper::LeaderboardUIShow);
  bind(btnAchievements, GameCenterWrapper::AchievementsShow);
  // Init may be called more than once, so the countdown starts only if none is running; otherwise
  // several endless loops would write to the same label.
  if (fortuneTimer && !spinCountdown_.running())
    spinCountdown_ = start(countDownToSpin());
}

// Takes a pointer to one of the controller's methods, so a single check for a controller serves
// both the back and the purchase taps. A tap before Init is logged and dropped.
void GalleryCanvasViewWindows::tellController(void (ILevelsController::*handler)()) {
  if (controller)
    (controller->*handler)();
  else
    logError("controller is not inited");
}

Routine GalleryCanvasViewWindows::countDownToSpin() {
  for (;;) {
    // No value means that a spin can be had now: the label then shows the translated "FREE" and
    // the glow comes on.
    const std::optional<std::string> wait = timeToNextSpin();
    fortuneTimer->setText(wait.value_or(translate("FREE")));
    fortuneGlow->setActive(!wait);
    co_await nextFrame();
  }
}

void GalleryCanvasViewWindows::SetCupsStar(std::string cupsText, std::string starsText) {
  if (!cupsCountText || !starsCountText)
    return reportMissingPart();
  cupsCountText->setText(std::move(cupsText));
  starsCountText->setText(std::move(starsText));
}

void GalleryCanvasViewWindows::hidePanels() {
  for (Object* panel : {BuyPackPanel, NoCupsPanel, CongratsPanel, TurnireOpenedWindow})
    panel->setActive(false);
}

void GalleryCanvasViewWindows::ShowBuyPack(std::string price) {
  hidePanels();
  BuyPackPanel->setActive(true);
  BuyPackBuyButton->label->setText(std::move(price));
}

void GalleryCanvasViewWindows::ShowNoCups(int neededCups, std::string price) {
  hidePanels();
  NoCupsPanel->setActive(true);
  NoCupsText->setText(filledIn(translate("NoCupsHint"), "*", std::to_string(neededCups)));
  NoCupsBuyButton->label->setText(std::move(price));
}

void GalleryCanvasViewWindows::ShowCongrats() {
  hidePanels();
  CongratsPanel->setActive(true);
}

void GalleryCanvasViewWindows::ShowTurnireOpened() {
  hidePanels();
  TurnireOpenedWindow->setActive(true);
  TurnireWinWindow->setActive(progress().game().BonusCarAdded);
}

void GalleryCanvasViewWindows::btnCarShopClick() {
  progress().game().activeLevelSelected = false;
  GameManager::instance().LoadLevel("CarSelect", false);
}

void GalleryCanvasViewWindows::btnShopClick2(bool isCoins) { object().getOrAdd<ShopWindowHost>().open(isCoins); }

void GalleryCanvasViewWindows::ShowTurnires() {
  TurniresPanel->setActive(true);
  // The exchange gives back the old flag, so the buttons are named and bound on the first opening
  // only.
  if (std::exchange(TurnireInited, true))
    return;
  for (int index = 0; ui::Button * button : TurnireLVLButtons) {
    button->object().name = std::to_string(index);
    // The increment follows the naming, so the first button's object is called "0" while its label
    // and level are 1. The constant gives each handler its own number.
    const int level = ++index;
    button->label->setNumber(level);
    button->setOnClick(this, [level] { startTournamentLevel(level); });
  }
}

void GalleryCanvasViewWindows::HideTurnires() { TurniresPanel->setActive(false); }

void GalleryCanvasViewWindows::startTournamentLevel(int level) {
  logInfo("{}", level);
  CarsDefaultUpgrades::instance().UpdateSettings();
  progress().game().activeCar = kTournamentTruck;
  auto& levels = progress().levels();
  levels.active_pack = kTournamentLocation;
  levels.active_level = level;
  levels.isTurnire = true;
  // The scene is chosen by the level's baseLevel, not by its own number, while active_level keeps
  // the number that was tapped.
  RaceLauncher::load(raceSceneName(kTournamentLocation, Config::level(kTournamentLocation, level).baseLevel));
}

} // namespace rivet
