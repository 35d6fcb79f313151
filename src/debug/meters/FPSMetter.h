#pragma once

#include "engine/core/Component.h"

namespace rivet::Velbrin::DebugModule::FPS {

/// The last and the average rate on one button, whose press starts the measurement again. It survives scene loads.
class FPSMetter final : public Component {
public:
  int FramesPerSec = 0;
  int FramesPerLev = 0;

  static FPSMetter& instance();
  static void Show(bool active);
  static void Destroy();
  /// Measures from nothing.
  void FPS();

private:
  void onUpdate() override;
  Routine measure();

  RunningRoutine fpsEnumerator;
};

} // namespace rivet::Velbrin::DebugModule::FPS
