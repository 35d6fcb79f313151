#pragma once

#include "engine/core/Component.h"

namespace rivet {

/// Changes scenes by way of a loading scene.
class GameManagerBase : public Component {
public:
  /// What the loading scene leads to.
  const std::string& nextScene() const { return nextScene_; }
  void SetNextScene(std::string name) { nextScene_ = std::move(name); }
  /// Empty for none.
  const std::string& preloaderSceneName() const { return preloaderSceneName_; }
  void SetPreloaderSceneName(std::string name) { preloaderSceneName_ = std::move(name); }

  /// Called by the start-up, for a manager that has more to set up.
  virtual void InitAll() {}
  /// With `showPreloader` the loading scene shows for a second first. An unknown scene is logged and changes nothing.
  virtual void LoadLevel(const std::string& _nextLevel, bool showPreloader);
  virtual void OnLevelWasLoaded(const std::string& scene);
  bool showsPreloader() const { return loadingWait_.running(); }

  /// Returns whether game time now runs.
  static bool TogglePause(bool pause);
  /// Flips the pause. Returns whether it paused.
  static bool TogglePause();

protected:
  void onCreate() override;

private:
  std::string nextScene_;
  std::string preloaderSceneName_;
  RunningRoutine loadingWait_;
};

} // namespace rivet
