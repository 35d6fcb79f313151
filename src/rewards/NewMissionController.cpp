/*
 * Runs the missions window: it fills the three daily rows, counts down to the next day and week,
 * and hands out the weekly prize. Show draws the stored state, and onUpdate then polls both timers
 * while the panel is open; each timer renews its period if due before printing the time left. The
 * video refresh and the taking of the weekly prize use the same path: they expire the period and
 * call its renewal. Missions and crystals live in the saved settings, not in this object.
 */
#include "rewards/NewMissionController.h"

#include "app/Audio.h"
#include "app/GameManager.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/text/Translations.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "map/MapPanel.h"
#include "map/MapUIView.h"
#include "map/RaceLauncher.h"
#include "rewards/Payout.h"
#include "rewards/PrizeShow.h"
#include "rewards/missions/NewMissionItem.h"
#include "rewards/missions/NewMissionsConfigs.h"
#include "services/AnalyticsManager.h"

#include <fmt/format.h>

namespace rivet {
namespace {

using missions::Period;

constexpr int kPrizeTruck = 5;

// Decides which weekly prize is on offer: the truck until it is owned, coins afterwards.
bool ownsPrizeTruck() { return progress().game().boughtCars[kPrizeTruck]; }

bool weeklyPrizeIsDue() {
  return progress().settings().CrystalCountHave >= NewMissionsConfigs::instance().CountCrystalToWeeklyMission;
}

// Locations are numbered from 1, as Pack() expects, so the list holds location numbers and not
// indexes.
std::vector<int> openLocations() {
  std::vector<int> open;
  for (int location = 1; location <= kLocationCount; ++location)
    if (progress().levels().Pack(location).isOpen)
      open.push_back(location);
  return open;
}

/// Clears away, once, what the challenges screen may have left in the same records.
void resetMissionsOnce() {
  ProgressManager::Settings& settings = progress().settings();
  // The exchange returns the old value: the first call finds false, sets the mark and goes on, and
  // later calls stop here.
  if (std::exchange(settings.resetMissions, true))
    return;
  settings.StartMissionsCoin = settings.StartMissionsKils = false;
  settings.StartMissionsFlips = settings.StartMissionsCups = false;
  settings.chalengesStart = settings.StartDailt = false;
  // Makes the day due, so that TimerDaily, called later in Show, draws a new set over the cleared
  // records.
  missions::expire(Period::Day);
  std::ranges::fill(settings.dailyChal, missions::Record{});
}

} // namespace

void NewMissionController::onCreate() { panel->closed.add(this, &NewMissionController::Hide); }

void NewMissionController::Show() {
  Audio::PlayAsync("screen_on");
  _mapUI = MapUIView::instance();
  progress().game().activeCar = progress().game().RealActiveCar;
  object().setActive(true);
  panel->open();
  _btnRefreshDailyMissions->setOnClick(this, &NewMissionController::refreshForVideo);
  _btnTakeWeeklyMission->setOnClick(this, &NewMissionController::takeWeeklyPrize);

  // Has to come before the rows are filled, because InitItems draws their locations from this
  // list.
  OpensPack = openLocations();
  resetMissionsOnce();
  for (int slot = 0; NewMissionItem * row : {Day1, Day2, Day3}) {
    // The stored type is kept, so reopening the window shows the same missions until the day is
    // renewed.
    InitItems(*row, missions::record(Period::Day, slot).MT, slot);
    ++slot;
  }
  showWeeklyPrize();
  // If the day or week ran out while the window was closed, these two calls replace what was drawn
  // above.
  TimerDaily();
  TimerWheekly();
  refreshsliderWheekly();
}

void NewMissionController::Hide() {
  // A mission's own race closes the window too.
  if (!RaceLauncher::underWay())
    progress().settings().chalengesStart = false;
}

void NewMissionController::onUpdate() {
  if (!panel->isOpen())
    return;
  TimerDaily();
  TimerWheekly();
}

void NewMissionController::TimerDaily() {
  // Renewing first lets the label show the new period's time instead of the end of the old one.
  RefreshMisshon();
  _txtDailyTimer->setText(countdownText(missions::secondsLeft(Period::Day)));
}

void NewMissionController::TimerWheekly() {
  Wekly();
  _txtWeeklyTimer->setText(countdownText(missions::secondsLeft(Period::Week)));
}

void NewMissionController::InitItems(NewMissionItem& row, missions::Type type, int slot) {
  // Needs at least one open location, since an empty OpensPack has no valid index.
  row.Init(type, OpensPack[world().random.integer(0, int(OpensPack.size()))], slot);
}

// Called on each update of the open window, so it must stay cheap and change nothing until the day
// is due.
void NewMissionController::RefreshMisshon() {
  if (!missions::renewIfDue(Period::Day))
    return;
  std::ranges::for_each(progress().settings().dailyChal, missions::clearProgress);
  // Each draw leaves out the earlier ones, so the three rows get different types.
  const missions::Type easy = randomsM();
  const missions::Type medium = missions::randomTypeExcept({easy});
  const missions::Type hard = missions::randomTypeExcept({easy, medium});
  InitItems(*Day1, easy, 0);
  InitItems(*Day2, medium, 1);
  InitItems(*Day3, hard, 2);
  showMapBadge();
}

void NewMissionController::Wekly() {
  if (!missions::renewIfDue(Period::Week))
    return;
  // Nothing carries over: 12 crystals where 10 are needed become 0, and a full bar not claimed
  // before the week ends is lost.
  progress().settings().CrystalCountHave = 0;
  showWeeklyPrize();
  refreshsliderWheekly();
  ProgressManager::SaveAll();
}

void NewMissionController::refreshsliderWheekly() {
  const int have = progress().settings().CrystalCountHave;
  const int need = NewMissionsConfigs::instance().CountCrystalToWeeklyMission;
  _btnTakeWeeklyMission->object().setActive(weeklyPrizeIsDue());
  _sldWeeklyProgress->fillAmount = missions::share(have, need);
  _txtHaveCrystal->setNumber(have);
  _txtNeedCrystal->setNumber(need);
}

void NewMissionController::showMapBadge() {
  // Null until Show has looked it up, and afterwards too if there is no map view.
  if (_mapUI)
    _mapUI->_objMissionAvalibl->setActive(MapUIView::CheckMission());
}

void NewMissionController::showWeeklyPrize() {
  _imgWeekly->setSprite(ownsPrizeTruck() ? _sprAfterRhino : _sprRhino);
  _txtWeeklyWin->object().parent()->setActive(ownsPrizeTruck());
  if (ownsPrizeTruck())
    _txtWeeklyWin->setText(fmt::format("+{}", NewMissionsConfigs::instance().RewardGoldWeeklyMissionAfterRhino));
  else
    _txtWeeklyWin->setKey("Rhino");
}

void NewMissionController::refreshForVideo() {
  GameManager::ShowOstrelleVideo("refresh_missions", false,
                                 [window = Handle<NewMissionController>(this)](bool watched) {
                                   if (!watched || !window)
                                     return;
                                   // Without this, renewIfDue would refuse in RefreshMisshon and
                                   // the old missions would stay.
                                   missions::expire(Period::Day);
                                   AnalyticsManager::LogEvent("video", "ads_watched", "refresh_daily_missions");
                                   Audio::PlayAsync("btn_push");
                                   window->RefreshMisshon();
                                 });
}

void NewMissionController::takeWeeklyPrize() {
  // Also stops a second press, since Wekly has set the crystals back to 0 by then.
  if (!weeklyPrizeIsDue())
    return;
  Audio::PlayAsync("btn_push");
  if (ownsPrizeTruck()) {
    const int coins = NewMissionsConfigs::instance().RewardGoldWeeklyMissionAfterRhino;
    payCoins(coins, _mapUI);
    prize->playCoins(coins);
    AnalyticsManager::LogEvent("missions", "completed", "coins");
  } else {
    // From here ownsPrizeTruck() is true, so the redraw in Wekly already offers the coins for the
    // next week.
    progress().game().boughtCars[kPrizeTruck] = true;
    prize->play(_sprRhino, translate("Rhino"));
    AnalyticsManager::LogEvent("missions", "completed", "rhino");
  }
  // Taking the prize starts a new week early. Wekly empties the bar, redraws the prize and saves,
  // which stores the payment made above as well.
  missions::expire(Period::Week);
  Wekly();
}

} // namespace rivet
