#pragma once

#include "engine/core/Math.h"

namespace rivet {

class Car2DController;
class Object;

/// How a truck on show stands.
enum class Showing {
  /// It drops onto whatever collider lies below it and bobs on its springs, without rolling away. Do not scale it.
  Sprung,
  /// A picture that can be scaled and moved freely.
  Still,
};

/// One of the player's trucks, with the upgrades, decal and paint of its record, for the garage and the map.
/// The parent must be live, so call it from a hook and not from a builder.
Car2DController& spawnDisplayTruck(int truck, Object& parent, Vec2 localPosition, Showing showing);

/// Shows the truck's record again, as after a purchase.
void redressDisplayTruck(Car2DController& controller, int truck);

} // namespace rivet
