#pragma once

#include "engine/core/Time.h"

namespace rivet {

/// How fast the machine really is, which `Time` hides. A service for meters: no rule of the game may read it.
struct PictureTime {
  /// From the last picture but one to the last. Without a window it stays at one frame.
  double seconds = 1.0 / kFramesPerSecond;
};

} // namespace rivet
