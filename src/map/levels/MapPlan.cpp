/*
 * Lays the locations out as a row of equal panels, left to right in file order, and turns points
 * measured from a panel's top left corner, y down, into points from the landscape's middle, y up.
 * load insists that each location from 1 to kLocationCount appears exactly once, which is what
 * lets land dereference its search without testing for a miss.
 */
#include "map/levels/MapPlan.h"

#include "app/Tables.h"
#include "engine/core/DataNode.h"

namespace rivet {

MapPlan MapPlan::load() {
  const DataNode file = DataNode::load("config/map.toml");
  const auto& entries = file["location"].items();
  MapPlan plan{file.get<Vec2>("panel_size"), {}};
  // With four panels of 100 by 50 the first corner is (-200, 25), so a cell at (10, 20) lands at
  // (-190, 5).
  Vec2 corner = Vec2{-float(entries.size()), 1} * plan.panelSize / 2.0f;
  const auto placed = [&corner](Vec2 point) { return corner + Vec2{point.x, -point.y}; };
  for (const DataNode& entry : entries) {
    entry.allowOnly({"number", "panel", "cells", "truck_preview"});
    Land& land = plan.lands.emplace_back();
    land.location = entry.get<int>("number");
    land.panel = entry.get<std::string>("panel");
    land.centre = placed(plan.panelSize / 2.0f);
    std::ranges::transform(entry.list<Vec2>("cells"), std::back_inserter(land.cells), placed);
    if (std::ssize(land.cells) != kLevelsPerLocation)
      entry["cells"].fail("a location needs a cell for each of its levels");
    if (const DataNode* preview = entry.find("truck_preview"))
      land.truckPreview = placed(preview->as<Vec2>());
    corner.x += plan.panelSize.x;
  }
  for (int location = 1; location <= kLocationCount; ++location)
    if (std::ranges::count(plan.lands, location, &Land::location) != 1)
      file["location"].fail("each location must be on the map once");
  file.requireAllRead();
  return plan;
}

const MapPlan::Land& MapPlan::land(int location) const { return *std::ranges::find(lands, location, &Land::location); }

} // namespace rivet
