/*
 * Offers testers a window of buttons that trigger adverts, rewards, rating, leaderboards and a
 * race win without playing up to them. Create finds or makes the scene's instance and shows the
 * window, which is built from one table of captions and actions. The window is reused while it
 * exists, so only the caption that depends on state is renewed. The actions work on the live game
 * and its real store, and some of them save at once.
 */
#include "debug/GameCheats.h"

#include "app/GameEnergyLogic.h"
#include "app/GameManager.h"
#include "app/Layers.h"
#include "app/ProgressManager.h"
#include "app/TimeStamps.h"
#include "debug/dialogs/ModalWindow.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "map/windows/GalleryCanvasViewWindows.h"
#include "race/RaceManager.h"
#include "race_ui/NoVideoAvailable.h"
#include "rewards/DailyBonus.h"
#include "rewards/Fortune.h"
#include "rewards/RateUs.h"
#include "services/NotificationsWrapper.h"
#include "services/SendMail.h"
#include "services/adverts/AbsentNetworks.h"
#include "services/adverts/PluginAndoidCrossPromo.h"
#include "services/cloud/GameCenterWrapper.h"

namespace rivet {
namespace {

using Velbrin::DebugModule::DebugWindows::ButtonInfo;
using Velbrin::DebugModule::DebugWindows::ModalWindow;

constexpr int kColumns = 2;
constexpr int kFuelRow = 0;
constexpr int kTestScore = 1000;

// Moves the last collection back by one day. The menu is reloaded only if it is the current scene;
// elsewhere the new date alone is set.
void makeDailyBonusDue() {
  DailyBonus::SetLastCollectedDB(world().now() - std::chrono::days(1));
  if (scenes().mainName() == "Menu")
    GameManager::instance().LoadLevel(scenes().mainName(), true);
}

void reportPromotion(bool shown) {
  if (shown)
    logInfo("show cross promo force");
}

void reportNoVideo() { logInfo("no video"); }

// Stamps the present moment as the start of the discount and flushes, so that it survives an
// abrupt end of the game.
void startTruckDiscount() {
  stampNow(Fortune::kDiscountKey);
  preferences().flush();
}

void reportRank() {
  // There is no race manager outside a race, and the button then does nothing.
  if (const RaceManager* race = RaceManager::instance())
    logInfo("carTransforms.IndexOf(car) ==> {}", race->checkPosition(race->car));
}

void finishRace() {
  Object* truck = findWithTag(tags::kCarMain);
  const Object* finish = findWithTag(tags::kFinish);
  // Both objects are needed, so outside a race nothing is marked or saved.
  if (!truck || !finish)
    return;
  auto& level = progress().levels().Pack().Level();
  // The level is marked as won and saved before the truck moves, so the result does not depend on
  // what the finish does next.
  level.isComplete = level.isFirstPlace = level.isMissionWin = level.isOpen = true;
  progress().SaveLevels();
  // Two units above the finish, so the truck is not placed at the same point as the finish object.
  truck->setPosition(finish->position() + Vec2{0, 2});
}

void askForRating() {
  preferences().setInteger("Rated", -5);
  preferences().flush();
  // The preference and this mark are prepared first, because RateApp is called straight after
  // them.
  RateUs::SetPreviousSuccessLevelAndFirstWin(true);
  RateUs::RateApp(1);
}

// Takes a pointer to the member, not the panel itself, as the windows are looked up only on the
// press. One table row thus serves whatever scene is loaded then, and does nothing where the
// windows or the panel are absent.
Action showMapPanel(Handle<Object> GalleryCanvasViewWindows::*panel) {
  return [panel] {
    if (const auto* windows = findComponent<GalleryCanvasViewWindows>(); windows && windows->*panel)
      (windows->*panel)->setActive(true);
  };
}

void scheduleReminder() {
  NotificationsWrapper::ScheduleLocalNotification(3, "Test Local", "Test local notification", 10, true, 0);
}

void flip(bool& flag) { flag = !flag; }

// Depends on the flag at the time of the call, so a caption made earlier goes stale once the flag
// is flipped.
std::string fuelCaption() { return GameEnergyLogic::instance().isDebug ? "Energy Off" : "Energy On"; }

// The actions run on a press, but fuelCaption() is evaluated while the table is built. Its row
// carries kFuelRow, the number by which Show finds the button again to rename it; the two have to
// agree.
std::vector<ButtonInfo> rows() {
  return {
      {"Add 1 Day", makeDailyBonusDue},
      {"ShoWCROSSINTER", [] { reportPromotion(PluginAndoidCrossPromo::Instance().ShowInterForce()); }},
      {"ShoWCROSSREWARD", [] { reportPromotion(PluginAndoidCrossPromo::Instance().ShowRewardForce()); }},
      {"Email", [] { SendMail::EmailUs("Rivetmaw/Suggestion", ""); }},
      {"INterstitalONOFF", [] { flip(progress().settings().InterShowAllTime); }},
      {"DiscountCars", startTruckDiscount},
      {"novideo", [] { NoVideoAvailable::Show(); }},
      {"cloud", GameCenterWrapper::ShowCloudProgress},
      {"carTransforms.IndexOf(car)", reportRank},
      {"Race Finish", finishRace},
      {"RateApp", askForRating},
      {"Connection Success", showMapPanel(&GalleryCanvasViewWindows::fb_ConnectionSuccess)},
      {"Connection Fail", showMapPanel(&GalleryCanvasViewWindows::fb_ConnectionFailed)},
      {"Beat Friend", showMapPanel(&GalleryCanvasViewWindows::fb_beatFriend)},
      {"Leaderboard", [] { platform::gameService().showLeaderboards(); }},
      {"Achievements", [] { platform::gameService().showAchievements(); }},
      {"leadersKill", [] { GameCenterWrapper::LeaderboardKillsSubmit(kTestScore); }},
      {"leadersHight", [] { GameCenterWrapper::LeaderboardHighscoreSubmit(kTestScore); }},
      {"Local Notification in 10sec", scheduleReminder},
      {"ShowFyber", [] { GameManager::ShowOstrelleVideo("cheats", true, {}); }},
      {"show adcolony", [] { AdColonyWrapper::instance().PlayAdVideo(reportNoVideo); }},
      {"show adcolony inter", [] { AdColonyWrapper::instance().PlayAdInter(reportNoVideo); }},
      {fuelCaption(), [] { flip(GameEnergyLogic::instance().isDebug); }, kFuelRow},
  };
}

} // namespace

void GameCheats::Create() { sceneInstance<GameCheats>("_cheats").Show(); }

void GameCheats::Show() {
  ModalWindow& modal = ModalWindow::instance();
  // An existing window keeps its rows, and only the fuel caption is brought up to date, since
  // pressing that row flips the flag without renaming the button. If the window is gone, a new one
  // is built below.
  if (modal.HasWindow(cheatsWindowID)) {
    modal.renameButton(cheatsWindowID, kFuelRow, fuelCaption());
    return modal.Show(cheatsWindowID, true);
  }
  // The id is kept for the next call, and setting the columns needs it, so the window has to be
  // shown first.
  cheatsWindowID = modal.Show("Some game cheats", rows());
  modal.SetDialogLinesCount(cheatsWindowID, kColumns);
}

} // namespace rivet
