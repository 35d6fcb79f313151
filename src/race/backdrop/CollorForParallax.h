#pragma once

#include "engine/core/Color.h"

#include <string_view>
#include <vector>

namespace rivet {

class DataNode;

/// The sky's colours, by location and kind of race.
struct CollorForParallax {
  static constexpr std::string_view ISNSettingsAssetName = "CollorForParallax";
  static constexpr std::string_view kAssetName = ISNSettingsAssetName;

  struct Sky {
    Color top, bottom;
  };

  struct Currency {
    Color ColorLvl1Top, ColorLvl2Botom;
    Color ColorChal1Top, ColorChal2Botom;
    Color ColorBoss1Top, ColorBoss2Botom;
    Color ColorArena1Top, ColorArena2Botom;

    /// The sky that the location's pictures are painted for.
    Sky story() const { return {ColorLvl1Top, ColorLvl2Botom}; }
    Sky forRace(int level, bool challenge) const;
  };

  /// From location 1 on.
  std::vector<Currency> Location;

  static const CollorForParallax& instance();
  void read(const DataNode& file);
};

} // namespace rivet
