#pragma once

#include "engine/ui/Kit.h"

namespace rivet {

// What the reward and settings screens are built from.

class PrizeShow;

/// Centred on the parent. Add it last, so that it lies in front.
PrizeShow& addPrizeShow(Object& parent, std::string name, Vec2 offset = {});

/// A whole screen apart from the map: a backdrop, and a bar with a way back to the map, a caption and the balances.
struct SideScreen {
  Object& root;
  /// All that the bar leaves free.
  Object& body;
  ui::Button& exit;
};
SideScreen addSideScreen(Object& scene, std::string name, const ui::Words& caption);

} // namespace rivet
