#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace rivet {
class GroundLine;
}

namespace rivet::playtest {

/// What a driver who knows the track makes of the ground ahead.
class Lookout {
public:
  struct Landing {
    float seconds;
    float slope;
    /// Between two cliffs, or against the far one.
    bool inHole;
  };

  explicit Lookout(const GroundLine& ground) : ground_(ground) {}

  /// Where a truck in free flight comes down, be it on the ground or on a bridge.
  Landing foreseeLanding(Vec2 position, Vec2 velocity) const;
  /// How far ahead the ground first falls away like a cliff, if it does within `reach`.
  std::optional<float> distanceToDrop(float x, float reach) const;
  /// The same for a drop with a cliff on its far side too.
  std::optional<float> distanceToHole(float x, float reach) const;

private:
  bool dropsAt(float x) const;
  bool facesCliff(float x) const;

  const GroundLine& ground_;
};

} // namespace rivet::playtest
