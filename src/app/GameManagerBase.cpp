/*
 * Loads scenes, either directly or through a loading scene that stays for a second. LoadLevel
 * stores the target, and OnLevelWasLoaded starts the wait that leads to it once the loading scene
 * is up. Pausing works separately, through the world's time scale.
 */
#include "app/GameManagerBase.h"

#include "engine/core/Catalogue.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"

namespace rivet {
namespace {

constexpr double kLoadingSeconds = 1;

bool checkExists(const std::string& scene) {
  const bool exists = findScene(scene) != nullptr;
  if (!exists)
    logError("{} scene doesn't exists!", scene);
  return exists;
}

} // namespace

void GameManagerBase::onCreate() {
  scenes().loaded.add(this, &GameManagerBase::OnLevelWasLoaded);
  // A loading scene that is replaced early must not go on to load its target a second time.
  scenes().cleared.add(this, [this] { loadingWait_.stop(); });
}

void GameManagerBase::LoadLevel(const std::string& _nextLevel, bool showPreloader) {
  if (!checkExists(_nextLevel))
    return;
  nextScene_ = _nextLevel;
  // A missing loading scene is logged and the target is loaded directly, so the change of scene
  // still happens.
  const bool hasPreloader = !preloaderSceneName_.empty() && checkExists(preloaderSceneName_);
  scenes().load(hasPreloader && showPreloader ? preloaderSceneName_ : nextScene_);
}

void GameManagerBase::OnLevelWasLoaded(const std::string& scene) {
  // With no target stored, the loading scene stays and no wait starts.
  if (scene == preloaderSceneName_ && !nextScene_.empty())
    loadingWait_ = after(waitSeconds(kLoadingSeconds), [this] { scenes().load(nextScene_); });
}

bool GameManagerBase::TogglePause(bool pause) {
  // Resuming sets the scale to 1, whatever it was before the pause.
  world().time.scale = pause ? 0 : 1;
  return !pause;
}

// The inner call returns whether time runs, hence the negation: from scale 1 it pauses, gets false
// and returns true.
bool GameManagerBase::TogglePause() { return !TogglePause(world().time.scale != 0); }

} // namespace rivet
