#pragma once

#include "vehicle/ContactReporters.h"

namespace rivet {

/// The component modules' damage reporter, which is as gentle in one location as in another.
class NEWCarComponentDamage final : public CarComponentDamage {
  float speedPerDamage() const override { return 100; }
};

} // namespace rivet
