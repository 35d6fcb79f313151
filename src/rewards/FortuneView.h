#pragma once

#include "engine/core/Component.h"

namespace rivet {

class FortuneView final : public Component {
public:
  /// Seconds to the next free or video spin; -1 when one is ready.
  static int minTimeToFreeOrVideoSpin() { return -1; }
};

} // namespace rivet
