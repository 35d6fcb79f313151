#pragma once

#include "engine/core/World.h"

namespace rivet {

/// Asks the player for a rating.
class RateUs {
public:
  /// A prompt is due on the map.
  static bool previousSuccessLevelAndFirstWin() { return service<RateUs>().due_; }
  static void SetPreviousSuccessLevelAndFirstWin(bool due) { service<RateUs>().due_ = due; }

  static void RateApp(int) {}

private:
  bool due_ = false;
};

} // namespace rivet
