/*
 * Draws three buttons each frame and passes the chosen scene's name to `LoadLevel` on a shared
 * game manager. `GameManagerExample` starts that manager: it initialises it, then names the
 * loading scene.
 */
#include "debug/examples/GAMEexample.h"

#include "app/SceneNames.h"
#include "app/Singleton.h"
#include "engine/core/Log.h"
#include "engine/immediate/Immediate.h"

namespace rivet {

GAMEexample& GAMEexample::instance() { return lastingInstance<GAMEexample>("_gameManager"); }

void GAMEexample::onCreate() {
  GameManagerBase::onCreate();
  logInfo("create _gameManager");
}

void GAMEexample::OnLevelWasLoaded(const std::string& scene) {
  GameManagerBase::OnLevelWasLoaded(scene);
  logInfo("OnLevelWasLoaded {}", scene);
}

void GAMEexample::onUpdate() {
  // Each label doubles as the scene name, so the two cannot differ.
  for (const auto& [x, scene] : {std::pair{10.0f, "Shop"}, {150.0f, "Menu"}, {310.0f, "Level"}})
    if (immediate::button(immediate::area(x, 10, 100, 75), scene))
      LoadLevel(scene, true);
}

void GameManagerExample::onStart() {
  logInfo("Start");
  GAMEexample::instance().InitAll();
  GAMEexample::instance().SetPreloaderSceneName(kLoadingScene);
}

} // namespace rivet
