#pragma once

#include "engine/core/Component.h"

namespace rivet {

/// The purchase facade.
class InAppManager final : public Component {
public:
  static InAppManager& instance();

  void InitPurchases();
};

} // namespace rivet
