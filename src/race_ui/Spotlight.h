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

  /// Also shows its own object.
  void shineOn(Object& control);

private:
  void onLateUpdate() override;

  Handle<Object> control_;
};

} // namespace rivet
