#pragma once

#include "engine/core/Component.h"

namespace rivet {

/// Darkens the screen but for one control, wherever that is, and points at it.
class Spotlight final : public Component {
public:
  /// Laid over the control.
  Handle<Object> window;
  /// Put beside it, towards the middle of the screen.
  Handle<Object> bubble;

  /// Also shows its own object. The bubble keeps off `keepClear`, when it is given, going below or above it.
  void shineOn(Object& control, Object* keepClear = nullptr);

private:
  void onLateUpdate() override;

  Handle<Object> control_;
  Handle<Object> keepClear_;
};

} // namespace rivet
