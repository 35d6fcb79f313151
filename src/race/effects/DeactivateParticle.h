#pragma once

#include "engine/core/Component.h"

namespace rivet {

/// Switches its object off when its particles have played out, and after three seconds at the latest.
class DeactivateParticle : public Component {
private:
  void onEnable() override { start(CheckIfAlive()); }
  Routine CheckIfAlive();
};

} // namespace rivet
