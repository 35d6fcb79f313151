#pragma once

#include "engine/core/Component.h"

namespace rivet {

class NewSettingController final : public Component {
public:
  void Show() {}
};

} // namespace rivet
