#pragma once

#include "engine/core/Component.h"

namespace rivet {

class MapUIView;

/// The wheel of fortune's window.
class Fortune final : public Component {
public:
  static void Show(Action, Object*, MapUIView*) {}
  static void CloseAndDestroy() {}
  /// The wheel is being dragged, is turning or is paying out.
  static bool isBusy() { return false; }
};

} // namespace rivet
