#pragma once

#include "engine/core/Component.h"

#include <optional>
#include <vector>

namespace rivet {

class Renderer;

/// Switches its object off once no camera sees any of the renderers at or below it.
class DisableOnInvisible final : public Component {
public:
  /// Collected when it is first enabled, unless set before.
  std::optional<std::vector<Handle<Renderer>>> rends;

private:
  void onEnable() override;
  Routine watch();
};

} // namespace rivet
