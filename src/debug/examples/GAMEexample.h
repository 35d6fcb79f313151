#pragma once

#include "app/GameManagerBase.h"

namespace rivet {

/// The least that a game manager needs: three buttons that change the scene by way of the loading scene.
class GAMEexample final : public GameManagerBase {
public:
  std::string _someGameState = "Level";

  static GAMEexample& instance();
  void OnLevelWasLoaded(const std::string& scene) override;

private:
  void onCreate() override;
  void onUpdate() override;
};

/// Starts that manager.
class GameManagerExample final : public Component {
  void onStart() override;
};

} // namespace rivet
