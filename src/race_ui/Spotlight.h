#pragma once

#include "engine/core/Component.h"

namespace rivet {

/// Darkens the screen but for one control, wherever that is, and points at it.
class Spotlight final : public Component {
public:
  /// Laid over the control.
  Handle<Object> window;
  /// Put near it, where it hides the least of what the player must see.
  Handle<Object> bubble;

  /// Also shows its own object. The bubble hides neither the control nor the pointing hand nor, where the screen
  /// leaves room for it, any of `keepClear`.
  void shineOn(Object& control, std::vector<Handle<Object>> keepClear = {});

private:
  void onLateUpdate() override;

  Handle<Object> control_;
  std::vector<Handle<Object>> keepClear_;
};

} // namespace rivet
