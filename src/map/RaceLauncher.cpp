/*
 * Starts a race from the map and makes sure that a scene starts only one. A race is paid for
 * either by a video or by fuel, and both ways end in `load`, which hands the scene name to
 * GameManager. The flags `paid_` and `loading_` live on the scene's own component, and `underWay`
 * reads them to turn further presses away.
 */
#include "map/RaceLauncher.h"

#include "app/Audio.h"
#include "app/GameEnergyLogic.h"
#include "app/GameManager.h"
#include "app/LevelNames.h"
#include "app/ProgressManager.h"
#include "app/Singleton.h"
#include "app/config/SerializableClasses.h"
#include "engine/core/Log.h"
#include "map/MapUIView.h"
#include "services/AnalyticsManager.h"

namespace rivet {
namespace {

constexpr double kFuelSpentSeconds = 1;
constexpr const char* kTournamentVideo = "start_nemesis";

} // namespace

RaceLauncher& RaceLauncher::instance() { return sceneInstance<RaceLauncher>("_raceLauncher"); }

bool RaceLauncher::underWay() {
  // Having no launcher yet counts as nothing being under way.
  const RaceLauncher* launcher = current<RaceLauncher>();
  return launcher && (launcher->paid_ || launcher->loading_);
}

void RaceLauncher::race(const SerializableClasses::LevelData& level) { race(level, {}); }

void RaceLauncher::race(const SerializableClasses::LevelData& level, const Options& options) {
  if (underWay())
    return;
  progress().game().activeLevelSelected = true;
  progress().settings().chalengesStart = false;
  const int location = progress().levels().active_pack;
  const std::string scene = raceSceneName(location, level.baseLevel);
  if (location == kTournamentLocation)
    return raceForVideo(scene, options.reportsVideo);
  if (!payFuel(options.offerFuel))
    return;
  Audio::Play("car_gas");

  // Holds its own copy of the scene name, since it may run a second after this method has
  // returned.
  const Action go = [scene] {
    logInfo("lev ==> {}", scene);
    load(scene);
  };
  if (!options.showsFuelSpent)
    return go();
  MapUIView::instance()->showFuelSpent();
  // During the wait `paid_` is already set, so another press ends at `underWay` and takes no
  // second payment.
  instance().after(waitSeconds(kFuelSpentSeconds), go);
}

void RaceLauncher::raceForVideo(const std::string& scene, bool reportsVideo) {
  GameManager::ShowOstrelleVideo(kTournamentVideo, false, [scene, reportsVideo](bool watched) {
    if (!watched)
      return;
    Audio::Play("car_gas");
    if (reportsVideo)
      AnalyticsManager::LogEvent("video", "ads_watched", kTournamentVideo);
    load(scene);
  });
}

bool RaceLauncher::payFuel(const Action& offerFuel) {
  // Checked here as well as in `race`, because callers with other rules come straight to this
  // method.
  if (underWay())
    return false;
  GameEnergyLogic& fuel = GameEnergyLogic::instance();
  if (!fuel.isEnoughForRace()) {
    if (offerFuel)
      offerFuel();
    else if (MapUIView* frame = MapUIView::instance())
      frame->PremiumShow(true);
    Audio::Play("no_oil_to_start");
    return false;
  }
  fuel.GetFuelForRace();
  notePaid();
  return true;
}

void RaceLauncher::notePaid() { instance().paid_ = true; }

void RaceLauncher::load(const std::string& scene) {
  // Tests and sets the flag in one step. `paid_` is not looked at, as it is normally set by now
  // and a video race never sets it.
  if (std::exchange(instance().loading_, true))
    return;
  progress().settings().FixMoreScene = false;
  progress().settings().OpenWindow = false;
  GameManager::instance().LoadLevel(scene, true);
}

} // namespace rivet
