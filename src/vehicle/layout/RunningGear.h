#pragma once

#include "vehicle/layout/TruckDressing.h"

namespace rivet {

enum class TruckSide { Player, Opponent };

/// Slippery, so that a scrape does not stop the truck dead.
inline constexpr float kBodyFriction = 0.15f;

/// Gives a dressed truck its bodies, colliders, tags and layers.
void addRunningGear(Object& root, const TruckParts& parts, const TruckLook& look, TruckSide side);

} // namespace rivet
