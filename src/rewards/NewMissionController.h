#pragma once

#include "engine/core/Component.h"

namespace rivet {

class NewMissionController final : public Component {
public:
  void Show() {}
};

} // namespace rivet
