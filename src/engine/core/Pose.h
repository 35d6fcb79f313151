#pragma once

#include "engine/core/Math.h"

namespace rivet {

/// Where an object is in the world: scaled, then turned, then moved. There is no shear.
struct Pose {
  Vec2 position{};
  float angle = 0;
  Vec2 scale{1, 1};
  Vec2 right{1, 0}; ///< `direction(angle)`, kept so that mapping a point costs no trigonometry.

  Vec2 up() const { return {-right.y, right.x}; }
  Vec2 toWorld(Vec2 local) const { return position + rotated(local * scale, right); }

  /// An axis that is scaled to nothing maps to 0.
  Vec2 toLocal(Vec2 world) const { return unscaled(rotated(world - position, Vec2{right.x, -right.y})); }
  Vec2 unscaled(Vec2 v) const { return {scale.x != 0 ? v.x / scale.x : 0, scale.y != 0 ? v.y / scale.y : 0}; }

  /// -1 when mirrored, where a child's angle turns the other way.
  float handedness() const { return scale.x * scale.y < 0 ? -1.0f : 1.0f; }
};

} // namespace rivet
