/*
 * Starts the game at a chosen scene and can make a race scene's level the active one. startGame
 * checks the scene name, connects the save trouble notice and the language chooser, applies the
 * sound settings and loads the scene last, when those are in place. activateLevelOf changes the
 * active pack and level in the progress record.
 */
#include "app/Game.h"

#include "app/Audio.h"
#include "app/LevelNames.h"
#include "app/ProgressManager.h"
#include "app/SaveTroubleNotice.h"
#include "app/SceneNames.h"
#include "app/config/Config.h"
#include "app/language/LocalizationManagerQRX.h"
#include "app/startup/PostProcessLoader.h"
#include "engine/core/Catalogue.h"
#include "engine/core/Scenes.h"
#include "engine/storage/Preferences.h"

#include <fmt/core.h>
#include <tuple>

namespace rivet {

void activateLevelOf(const std::string& scene) {
  const auto race = raceOfScene(scene);
  if (!race)
    return;
  auto& levels = progress().levels();
  const auto [location, baseLevel] = *race;
  // Several levels can share a track, so an active level that already uses this one is kept rather
  // than replaced by the first.
  if (levels.active_pack == location && Config::level(location, levels.active_level).baseLevel == baseLevel)
    return;
  if (const auto first = firstLevelOfScene(scene))
    std::tie(levels.active_pack, levels.active_level) = *first;
}

void startGame(const std::string& scene) {
  const std::string first = scene.empty() ? kAgeGateScene : scene;
  // Checked before any handler is added, so a bad name throws without leaving handlers behind.
  if (!findScene(first))
    throw std::invalid_argument(fmt::format("there is no scene \"{}\"", first));
  preferences().cannotSave.add(&preferences(), [](SaveTrouble trouble) { SaveTroubleNotice::Show(trouble); });

  // Each scene gets its chooser before it is built, so its labels are in the right language from the start.
  LocalizationManagerQRX::instance();
  scenes().cleared.add([] { LocalizationManagerQRX::instance(); });

  Audio::applySettings();
  // Starting past the age gate and splash scenes finishes the post-process loading at once.
  if (first != kAgeGateScene && first != kSplashScene) {
    progress().settings().FixMoreScene = false;
    PostProcessLoader::instance().finishNow();
  }
  scenes().load(first);
}

} // namespace rivet
