/*
 * Starts the game's services and prepares the level tables through a fixed list of stages.
 * runStages takes one stage a frame, while finishNow takes all that remain in one go. Both advance
 * the same nextStage_, so they can be mixed without a stage running twice. Signing in to the game
 * service is put off by one more frame and finishes in a callback.
 */
#include "app/startup/PostProcessLoader.h"

#include "app/GameEnergyLogic.h"
#include "app/GameManager.h"
#include "app/ProgressManager.h"
#include "app/Singleton.h"
#include "engine/core/Log.h"
#include "garage/InAppManager.h"
#include "services/AnalyticsManager.h"
#include "services/NotificationsWrapper.h"
#include "services/adverts/AdvertWrapper.h"
#include "services/adverts/ConfigInterstitial.h"
#include "services/adverts/IronSourceAdsWrapper.h"
#include "services/adverts/PluginAndoidCrossPromo.h"
#include "services/cloud/GameCenterWrapper.h"

namespace rivet {

PostProcessLoader& PostProcessLoader::instance() { return lastingInstance<PostProcessLoader>("_postProcessLoader"); }

// The wait comes before the first stage too. If finishNow has run in the meantime, the next turn
// finds no stage and the routine ends.
Routine PostProcessLoader::runStages() {
  do
    co_await nextFrame();
  while (runNextStage());
}

void PostProcessLoader::finishNow() {
  while (runNextStage()) {
  }
}

bool PostProcessLoader::runNextStage() {
  // The order matters: the analytics session starts in the first stage, before the third logs
  // retention, and the level tables are filled before openLastArenas reads them.
  constexpr std::array kStages{&PostProcessLoader::startAdverts,          &PostProcessLoader::startPurchases,
                               &PostProcessLoader::startFuelAndRetention, &PostProcessLoader::startGameService,
                               &PostProcessLoader::fillLevelTables,       &PostProcessLoader::openLastArenas};
  // Reaching the end is lasting, since nothing sets the index back.
  if (nextStage_ == kStages.size())
    return false;
  (this->*kStages[nextStage_++])();
  return true;
}

void PostProcessLoader::startAdverts() {
  ConfigInterstitial::instance().Enable();

  // The last run may have been saved with any of these windows open.
  ProgressManager::Settings& settings = progress().settings();
  settings.OpenShopPremium = false;
  settings.OpenShopWhithGarage = false;
  settings.OpenWindow = false;
  settings.Version = Version;

  logInfo("init AdvertWrapper");
  AdvertWrapper::instance().Init();
  IronSourceAdsWrapper::Instance().InitWrapper();
  logInfo("init AnalyticsManager");
  AnalyticsManager::StartSession();
}

void PostProcessLoader::startPurchases() {
  logInfo("init GameManager");
  GameManager::instance().InitAll();
  logInfo("init InAppManager");
  InAppManager::instance().InitPurchases();
}

void PostProcessLoader::startFuelAndRetention() {
  logInfo("init GameEnergyLogic");
  GameEnergyLogic::instance().Init();
  logInfo("init GameCenterWrapper");
  GameCenterWrapper::Init();
  logInfo("init SendRetention");
  // Adds an entry and logs only once a calendar day, so further starts on the same day send
  // nothing.
  progress().levels().SendRetention();
  PluginAndoidCrossPromo::Instance().Init();
}

void PostProcessLoader::startGameService() {
  logInfo("init FBManager");
  logInfo("init WaitAnConnetToGamecenter");
  after(nextFrame(), [this] { signIn(); });
  logInfo("init NotificationsWrapper");
  NotificationsWrapper::ClearAll();
  logInfo("end all init");
  // Called for its effect on the table of the active level; the result is dropped.
  progress().levels().Pack().Level();
}

void PostProcessLoader::fillLevelTables() {
  // Entry 0 is visited as well, although the playable locations count from 1. As above, the
  // results are not used.
  for (int location = 0; location <= kLocationCount; ++location)
    progress().levels().Pack(location).Level();
  // Opens the last location for a store in which the boss before the tournament is already beaten.
  progress().CheakNewLoc6();
}

void PostProcessLoader::openLastArenas() {
  for (int location = 0; location <= kLocationCount; ++location) {
    ProgressManager::PackInfo& pack = progress().levels().Pack(location);
    // The last level of a location follows the lock of the one before it, in both directions: it
    // is closed again if that one is closed.
    pack.Level(kLevelsPerLocation).isOpen = pack.Level(kLevelsPerLocation - 1).isOpen;
  }
}

void PostProcessLoader::signIn() {
  // The answer may come later, so the callback captures nothing and goes through instance(). The
  // wait for the game centre starts after a failed sign-in too.
  GameCenterWrapper::SignIn([](bool success) {
    logInfo("Login to GP success  ==> {}", success ? "True" : "False");
    GameCenterWrapper::SetisLoggedIn(success);
    progress().game().LoginToGP = success;
    logInfo("WAITING FOR GAME_CENTER");
    instance().start(GameCenterWrapper::WaitForGameCenter());
  });
}

} // namespace rivet
