#pragma once

#include "engine/ui/Widget.h"

namespace rivet::ui {

/// Reports the pointers that are pressed on its rectangle, each on its own, wherever they go afterwards.
class PointerArea final : public Control {
public:
  Event<const Pointer&> onDown;
  Event<const Pointer&> onDrag;
  /// Always follows `onDown`: see `Pointer::cancelled`.
  Event<const Pointer&> onUp;
  /// A held pointer has left the rectangle, or has come back.
  Event<const Pointer&> onExit;
  Event<const Pointer&> onEnter;
  /// Keeps a drag from a scroll view above it.
  bool keepsDrag = false;

  bool claimsDrag(Vec2) const override { return keepsDrag; }
  void pressed(const Pointer& pointer) override { onDown(pointer); }
  void dragged(const Pointer& pointer) override;
  void released(const Pointer& pointer) override;

private:
  std::vector<int> outside_;
};

} // namespace rivet::ui
