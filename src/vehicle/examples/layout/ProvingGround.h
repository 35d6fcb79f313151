#pragma once

#include "engine/core/Math.h"

namespace rivet {

class Object;

struct ProvingGround {
  /// The canvas. It has a restart button in its top right corner.
  Object& page;
  Vec2 finish;
};

/// A short course in a location's colours, for trucks that run without a race. The camera follows `followed`.
ProvingGround buildProvingGround(Object& scene, int location, Object& followed);

} // namespace rivet
