#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <vector>

namespace rivet {

/// Where things lie on the world map, from "config/map.toml". Points are from the middle of the whole landscape, y up.
struct MapPlan {
  struct Land {
    int location = 0;
    std::string panel;
    Vec2 centre{};
    /// Level n is entry n - 1.
    std::vector<Vec2> cells;
    std::optional<Vec2> truckPreview;
  };

  Vec2 panelSize{};
  /// From left to right.
  std::vector<Land> lands;

  /// Throws ContentError.
  static MapPlan load();
  float length() const { return panelSize.x * float(lands.size()); }
  const Land& land(int location) const;
};

} // namespace rivet
