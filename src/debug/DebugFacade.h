#pragma once

#include "engine/core/Component.h"

namespace rivet {

/// The hidden developer panel. Once a settings screen has unlocked it, it lasts for the run.
class DebugFacade final : public Component {
public:
  /// Made on first use.
  static DebugFacade& instance();
  /// Makes sure that the panel exists.
  static bool Init();
  /// The panel exists and is shown. Asking does not make it.
  static bool isDebug();

  /// What the panel's custom button does.
  static const Action& CustomAction() { return instance().customAction_; }
  static void SetCustomAction(Action action) { instance().customAction_ = std::move(action); }

private:
  Action customAction_;
  bool shown_ = false;
};

} // namespace rivet
