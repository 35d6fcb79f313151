#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <map>

namespace rivet::Velbrin::DebugModule {

/// Watches for several fingers that all travel down, or all up, a good part of the screen.
class SwipeHandler final : public Component {
public:
  using myDelegate = Event<>;

  /// Raised in every frame in which the fingers are far enough down, or up.
  myDelegate onShow;
  myDelegate onHide;

  void SetTouchCount(int count) { minTouchCount = count; }

private:
  void onUpdate() override;
  /// `sign` is 1 for downwards and -1 for upwards.
  bool allTravelled(float sign) const;

  int minTouchCount = 3;
  /// Where each finger went down.
  std::map<int, Vec2> allTouches;
};

} // namespace rivet::Velbrin::DebugModule
