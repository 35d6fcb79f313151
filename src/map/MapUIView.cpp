/*
 * Runs the frame round the map and the way into its panels. Opening a panel puts the button bars
 * away through showMain(false), sets the caption and shows the panel, which is spawned on first
 * use. The saved OpenWindow flag links them all: clearing it closes the open panel, and onUpdate()
 * then brings the bars back. The same class serves frames without the bottom bars, and isOnMap()
 * tells the two apart.
 */
#include "map/MapUIView.h"

#include "app/Audio.h"
#include "app/NewQuitController.h"
#include "app/ProgressManager.h"
#include "app/TimeStamps.h"
#include "app/config/Config.h"
#include "app/config/PriceConfig.h"
#include "engine/animation/Animator.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/storage/Dates.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Translations.h"
#include "engine/ui/Kit.h"
#include "garage/CarSelectNewView.h"
#include "garage/NewGarageController.h"
#include "garage/shop/PremiumShopController.h"
#include "map/MapPopUps.h"
#include "map/NewLocationController.h"
#include "map/RaceLauncher.h"
#include "map/Showroom.h"
#include "map/widgets/ForMapBtnVideo.h"
#include "race_ui/GoalTexts.h"
#include "race_ui/NoVideoAvailable.h"
#include "rewards/Fortune.h"
#include "rewards/NewMissionController.h"
#include "rewards/NewSettingController.h"
#include "rewards/RateUs.h"
#include "rewards/SubscribeController.h"
#include "services/cloud/GameCenterWrapper.h"
#include "vehicle/Car2DController.h"
#include "vehicle/DisplayTruck.h"
#include "vehicle/Upgrades.h"

namespace rivet {
namespace {

constexpr double kCaptionSeconds = 0.1;
constexpr double kHandOverSeconds = 0.1;
constexpr double kBackToGarageSeconds = 0.5;
constexpr std::size_t kPanelSiblingIndex = 2;

ProgressManager::Settings& settings() { return progress().settings(); }

/// A player who has never spun is left to find the wheel.
bool freeSpinHasReturned() {
  constexpr const char* kKey = "fortuneLastFreeSpin";
  // A stamp that does not parse falls back to kEarliestDate, which gives false before the elapsed
  // time is looked at.
  const auto lastFreeSpin = parseDate(preferences().text(kKey), kStampPattern);
  return lastFreeSpin.value_or(kEarliestDate) != kEarliestDate &&
         secondsSinceStamp(kKey) >= PriceConfig::instance().timers.freeFortune;
}

} // namespace

MapUIView* MapUIView::instance() { return current<MapUIView>(); }

void MapUIView::onCreate() {
  current<MapUIView>() = this;
  // These flags are saved, but the panels that set them went with their scene.
  settings().OpenShopPremium = settings().OpenShopWhithGarage = false;
  // Only the map clears OpenWindow here; a frame without the bottom bars leaves it as it found it.
  if (!isOnMap())
    return;
  settings().OpenWindow = false;
  // A truck that is lent, won or bought from an offer is raced without ever passing through the garage.
  CarsDefaultUpgrades::instance().UpdateSettings();
}

void MapUIView::onEnable() {
  showTrophies();
  // These also set seenCoins_ and seenFuel_, which followBalances() compares with the stored
  // balances.
  showCoins();
  showFuel();
  showMain(true);
  AttachEvents();
  if (!isOnMap())
    return;
  start(countDownToSpin());
  start(drawAttention());
}

// These take their turns with the map's other windows, each when the one before has closed.
void MapUIView::onStart() {
  if (!isOnMap())
    return;
  SubscribeController::addTo(*this);
  using Turn = MapPopUps::Turn;
  // The openers run later, so they hold a handle and test it, along with their reason to open,
  // when their turn comes.
  const Handle frame(this);
  MapPopUps::request(Turn::Challenges, [frame] {
    if (frame && settings().chalengesStart)
      frame->ShowCHALLENGES();
    return Handle<Object>();
  });
  MapPopUps::request(Turn::Fortune, [frame] {
    if (frame && freeSpinHasReturned())
      frame->FortuneShow();
    // No object is given back: FortuneShow() has set OpenWindow, and the queue waits on that flag
    // too.
    return Handle<Object>();
  });
  MapPopUps::requestRating();
}

void MapUIView::onUpdate() {
  // The key is asked for last, so that the press is taken only when there is a window for it to
  // close.
  if (settings().OpenWindow && !NoVideoAvailable::isOpen() && input().takePress(Key::Escape))
    Hide();
  // Brings the bars back whoever cleared the flag. openShop() clears it for a moment between two
  // panels, and without the test of shopOpening_ the bars would flash up in that gap.
  if (!settings().OpenWindow && !showsMain() && !shopOpening_.running() && !Fortune::isBusy())
    showMain(true);
  followBalances();
  showRefill();
}

void MapUIView::AttachEvents() {
  // Buttons that this frame does not have are skipped.
  const auto bind = [this](ui::Button* button, Action handler) {
    if (button)
      button->setOnClick(this, std::move(handler));
  };
  // Wraps an action so that the push sound is started before it.
  const auto pushed = [](Action action) {
    return [action] {
      Audio::PlayAsync("btn_push");
      action();
    };
  };
  bind(_btnFortune, [this] { FortuneShow(); });
  bind(_btnPremiumShop, [this] { PremiumShow(false); });
  bind(_btnPremiumShopC, [this] { PremiumShow(false); });
  bind(_btnPremiumShopF, [this] { PremiumShow(true); });
  bind(_btnBack, pushed([this] { goBack(); }));
  bind(_btnSettings, [this] { showSettings(); });
  bind(_btnSellectLocation, [this] { showLocations(); });
  bind(_btnGarage, [this] { carsellect(); });
  bind(_btnLeaderbord, pushed(GameCenterWrapper::LeaderboardUIShow));
  bind(_btnAchievement, pushed(GameCenterWrapper::AchievementsShow));
}

bool MapUIView::showsMain() const { return _animGlobalAnimator->flag(kMainFlag); }

void MapUIView::showMain(bool main) {
  _animGlobalAnimator->setFlag(kMainFlag, main);
  if (main)
    _txtBriefing->setText({});
  else
    hidebtnvideo();
  // Without the bottom bars there is only the caption's pane to put away; the rest of the method
  // is for the map.
  if (!isOnMap()) {
    if (main)
      _objLeftPane->setActive(false);
    return;
  }
  _animBotomFunc->setFlag(ui::kOnFlag, main);
  _animBotomFuncLeft->setFlag(ui::kOnFlag, main);
  if (main)
    catchUpWithPanels();
}

void MapUIView::catchUpWithPanels() {
  _objMissionAvalibl->setActive(CheckMission());
  showUpgradeBadge();
  showActiveTruck();
}

bool MapUIView::mayClose() const { return !RaceLauncher::underWay(); }

void MapUIView::goBack() {
  if (!mayClose())
    return;
  settings().OpenWindow = false;
  // A spinning wheel closes itself once its prize is paid, and the map's buttons come back after it.
  if (!Fortune::isBusy())
    showMain(true);
}

// Does what the back button does, and off the map also switches the whole frame off, unless the
// wheel is still busy.
void MapUIView::Hide() {
  if (!mayClose())
    return;
  goBack();
  if (!isOnMap() && !Fortune::isBusy())
    object().setActive(false);
}

void MapUIView::hidebtnvideo() {
  if (_forMapBtnVideo)
    _forMapBtnVideo->hideButtons();
}

void MapUIView::Show2d() {
  _obj2DCoin->setActive(true);
  _obj2DFuel->setActive(true);
  _objLeftPane->setActive(false);
  _objCenterPane->setActive(false);
}

Routine MapUIView::TextLocaliztionDelay(Handle<ui::Label> txt, std::string key) {
  const Handle<Object> pane = _objLeftPane;
  // The text changes after 0.1 s and the pane appears after 0.2 s, so the pane is switched on with
  // the new caption already in it.
  co_await waitRealSeconds(kCaptionSeconds);
  txt->setKey(std::move(key));
  co_await waitRealSeconds(kCaptionSeconds);
  pane->setActive(true);
}

void MapUIView::showCaption(std::string key) {
  // A caption still on its way is dropped, or its older key could be written over the new one.
  captioning_.stop();
  captioning_ = start(TextLocaliztionDelay(_txtBriefing, std::move(key)));
}

// Gives back the panel in the slot, or spawns it from the template and fills the slot. With
// _objParrentFortune set, the panel goes under it at a fixed index; otherwise it becomes a sibling
// of the frame and takes the frame's own index in the parent's list. Without a parent there is no
// order to set.
template <class Panel> Panel& MapUIView::panel(Handle<Panel>& slot, std::string_view templateName) {
  if (slot)
    return *slot;
  Object* parent = _objParrentFortune ? _objParrentFortune.get() : object().parent();
  const Handle<Object> root = &spawnRequired(templateName, parent);
  if (_objParrentFortune)
    root->setSiblingIndex(kPanelSiblingIndex);
  else if (parent)
    root->setSiblingIndex(std::size_t(std::ranges::find(parent->children(), &object(), &std::unique_ptr<Object>::get) -
                                      parent->children().begin()));
  // The panel component has to sit on the root object of the template.
  slot = root->template get<Panel>();
  return *slot;
}

NewGarageController& MapUIView::garage() { return panel(_newGarageController, "pane_garage"); }

void MapUIView::FortuneShow() {
  showMain(false);
  settings().OpenWindow = true;
  showCaption("WHEEL OF FORTUNE");
  Fortune::Show({}, _objParrentFortune, this);
}

void MapUIView::showSettings() {
  showMain(false);
  showCaption("SETTINGS");
  panel(_newSettingController, "pane_settings").Show();
}

void MapUIView::showLocations() {
  showMain(false);
  showCaption("LOCATIONS");
  panel(_newLocationController, "pane_selectLocation").Show();
}

void MapUIView::ShowBriefingAdd(const std::string& lvlNum) {
  showMain(false);
  // The quoted level range is a translation key; lvlNum is filled in at the "*" of its text.
  _txtBriefing->setText(filledIn(translate("LEVEL 1 - 36"), "*", lvlNum));
}

void MapUIView::ShowCHALLENGES() {
  showMain(false);
  _txtBriefing->setKey("CHALLENGES");
  panel(_newMissionController, "pane_missions").Show();
}

void MapUIView::ShowFollowUS() {
  showMain(false);
  settings().OpenWindow = true;
  showCaption("FOLLOW US");
}

void MapUIView::carsellect() {
  showMain(false);
  panel(_newCarSelect, "pane_carSelect").Show();
}

void MapUIView::PremiumShow(bool isFuel) {
  // The exchange comes last, so a refused request leaves the flag alone, while a second request
  // finds it set and does nothing.
  if (!mayClose() || Fortune::isBusy() || std::exchange(settings().OpenShopPremium, true))
    return;
  shopOpening_ = start(openShop(isFuel));
}

Routine MapUIView::openShop(bool isFuel) {
  // If another panel is open, the flag is cleared and left so for 0.1 s, which gives that panel
  // frames in which to see it and close. Setting the flag again at once would keep the old panel
  // open beneath the shop.
  if (!showsMain()) {
    settings().OpenWindow = false;
    co_await waitRealSeconds(kHandOverSeconds);
  }
  showMain(false);
  showCaption("SHOP");
  panel(_premiumShopController, "pane_premiumShop").Show(this, isFuel);
  settings().OpenWindow = true;
}

Routine MapUIView::delayOpenGarage() {
  co_await waitRealSeconds(kBackToGarageSeconds);
  // A quick player may have opened something else meanwhile.
  const NewQuitController* quit = findComponent<NewQuitController>();
  // The exchange is the first test, so the wish to return to the garage is used up even when
  // another window then prevents it.
  if (!std::exchange(settings().OpenShopWhithGarage, false) || settings().OpenWindow || (quit && quit->isShown()))
    co_return;
  settings().OpenWindow = true;
  showMain(false);
  garage().Show(Config::level(progress().levels().active_pack, progress().levels().active_level));
}

void MapUIView::SpawnCar(int _carNum) {
  // An index outside CarsController throws std::out_of_range. Cars is read without a check, so it
  // must be at least as long.
  Handle<Car2DController>& controller = CarsController.at(std::size_t(_carNum));
  if (controller)
    redressDisplayTruck(*controller, _carNum);
  else
    controller = spawnDisplayTruck(_carNum, *Cars[std::size_t(_carNum)], Showroom::kStandingPlace, Showing::Sprung);
}

Car2DController& MapUIView::showActiveTruck() {
  const int active = progress().game().activeCar;
  // With truck 2 active, stands 0 and 1 are switched off and stand 2 on. This comes before
  // SpawnCar(), which needs the stand active when it builds the truck.
  for (int truck = 0; Object * stand : Cars)
    stand->setActive(truck++ == active);
  SpawnCar(active);
  return *CarsController[std::size_t(active)];
}

} // namespace rivet
