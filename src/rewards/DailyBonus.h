#pragma once

#include "engine/core/Component.h"

namespace rivet {

class DailyBonus final : public Component {
public:
  static bool isAvailable() { return false; }
};

} // namespace rivet
