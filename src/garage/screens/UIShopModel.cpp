/*
 * Carries the shop scene from loading the active truck to leaving for a race, the map or the truck
 * selection. A race is paid for by a video at the tournament location and with fuel elsewhere, and
 * both ways meet in setOff, which saves and starts the routine that loads the race.
 */
#include "garage/screens/UIShopModel.h"

#include "app/Audio.h"
#include "app/GameManager.h"
#include "app/LevelNames.h"
#include "app/ProgressManager.h"
#include "app/SceneNames.h"
#include "app/config/Config.h"
#include "garage/screens/CarSelectModel.h"
#include "map/RaceLauncher.h"

namespace rivet {
namespace {

constexpr double kSetOffSeconds = 0.5;

} // namespace

void UIShopModel::onStart() {
  // Settings and truck are loaded before InitView, because the view draws from them.
  CarsDefaultUpgrades::instance().UpdateSettings();
  loadActiveTruck();
  InitView();
  GameManager::instance().OnStateChange(GameManager::gameState::Shop);
}

void UIShopModel::RefreshStats() { ProgressManager::SaveAll(); }

void UIShopModel::CheckUpgradesAchievements() { reportMechanicCount({0, kPredatorTruck, kTournamentTruck}); }

void UIShopModel::OnPlayBtnClick() {
  if (RaceLauncher::underWay())
    return;
  if (progress().levels().active_pack == kTournamentLocation)
    GameManager::ShowOstrelleVideo("start_nemesis", false, [shop = Handle(this)](bool watched) {
      // The answer comes later, when the shop may be gone, so the handle is tested before use. An
      // unwatched video starts nothing.
      if (watched && shop)
        shop->setOff();
    });
  else if (RaceLauncher::payFuel([this] { ShowCoinsPanel(false); }))
    setOff();
}

void UIShopModel::setOff() {
  RaceLauncher::notePaid();
  RefreshStats();
  start(StartRace());
}

Routine UIShopModel::StartRace() {
  co_await waitRealSeconds(kSetOffSeconds);
  Audio::Play("car_gas");
  auto& levels = progress().levels();
  // Coming straight from the menu, the player has picked no level on the map, so the active one is
  // set here, before location and level are read.
  if (GameManager::instance().previousState() == GameManager::gameState::Menu)
    levels.SetActiveLastAvailable(levels.active_pack, levels.active_level);
  // A pack or level of 0 counts as 1.
  const int location = std::max(levels.active_pack, 1);
  const int baseLevel = Config::level(location, std::max(levels.active_level, 1)).baseLevel;
  ProgressManager::SaveAll();
  RaceLauncher::load(raceSceneName(location, baseLevel));
}

void UIShopModel::Back() {
  if (RaceLauncher::underWay())
    return;
  const bool toMap = progress().levels().isTurnire && progress().game().activeLevelSelected;
  GameManager::instance().LoadLevel(toMap ? kMapScene : CarSelectModel::kScene, false);
}

} // namespace rivet
