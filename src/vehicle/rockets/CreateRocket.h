#pragma once

#include "engine/core/Component.h"

namespace rivet {

/// For trying rockets out without a truck: fires from the pointer at `cube`, once a click or all through a touch.
class CreateRocket final : public Component {
public:
  Handle<Object> cube;
  /// The rocket's template.
  std::string Rocket = "Rocket_Prefab";

private:
  void onStep() override;
};

} // namespace rivet
