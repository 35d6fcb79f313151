#pragma once

#include "engine/core/Component.h"

namespace rivet {

class DailyBonusCanvasModel final : public Component {
public:
  static void Show() {}
};

} // namespace rivet
