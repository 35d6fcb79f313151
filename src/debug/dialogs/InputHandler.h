#pragma once

#include "engine/ui/Widget.h"

namespace rivet::Velbrin::DebugModule::DebugWindows {

/// Reports a press that begins on its object, and that press's release.
class InputHandler final : public ui::Control {
public:
  void SetPointerUpAction(Action action) { pointerUpAction = std::move(action); }
  void SetPointerDownAction(Action action) { pointerDownAction = std::move(action); }

  void pressed(const ui::Pointer&) override {
    pointerDown = true;
    run(pointerDownAction);
  }
  void released(const ui::Pointer& pointer) override {
    if (std::exchange(pointerDown, false) && !pointer.cancelled)
      run(pointerUpAction);
  }

private:
  /// By value, because an action may replace itself.
  static void run(Action action) {
    if (action)
      action();
  }

  bool pointerDown = false;
  Action pointerUpAction;
  Action pointerDownAction;
};

} // namespace rivet::Velbrin::DebugModule::DebugWindows
