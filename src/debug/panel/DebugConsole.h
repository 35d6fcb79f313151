#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"

namespace rivet::Velbrin::DebugModule::Console {

/// The log on the screen. It survives scene loads, and keeps to the newest line unless it is scrolled away from it.
class DebugConsole final : public Component {
public:
  static constexpr const char* kTemplate = "ConsolePrefab";

  /// The content of a scroll view.
  Handle<ui::Label> text;

  void AddText(const std::string& more);
  void ClearText();
  void Toggle();
  /// Takes place before the next picture, so that a burst of lines is measured once.
  void UpdateSize() { resized_ = false; }

private:
  void onStart() override;
  void onLateUpdate() override;

  /// The screen's width when the text was last measured.
  float _fixedSizeX = 0;
  bool resized_ = false;
};

} // namespace rivet::Velbrin::DebugModule::Console
