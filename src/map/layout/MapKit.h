#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/Kit.h"

// What the panels over the map are built from.

namespace rivet {

/// The frame's bar, with the back button, the caption and the counters, lies over the top of every panel.
inline constexpr float kTopBarHeight = 80;

/// How far the frame's side columns reach in from the screen's edges: the buttons on the left, the video buttons on
/// the right. The level map keeps the cells it scrolls to out from under them.
inline constexpr float kLeftBarReach = 86;
inline constexpr float kVideoColumnReach = 110;

/// Makes `root` a closed window without a title, centred below the top bar: up to 1240 x 620. It carries a MapPanel,
/// and its tint closes it.
ui::Window mapWindow(Object& root, Vec2 size);

/// Shows the showroom's active truck (`MapUIView::Cars`), its wheels on a line `kShowroomFloor` of the height above
/// the bottom. Give it a place of 3:2 or wider; the truck is about as long as the place is high.
Object& showroomView(Object& parent, std::string name, ui::Place place);
inline constexpr float kShowroomFloor = 0.06f;

/// Makes `root` a pop-up in front of the whole frame, with a title. Its cross, its tint and the back key all click
/// the button that is returned with it.
struct PopUp {
  ui::Window window;
  ui::Button& close;
};
PopUp popUp(Object& root, Vec2 size, const ui::Words& title, std::string closeName);

/// A sprite at its own size, with its pivot `offset` from the parent's centre.
ui::Image& standing(Object& parent, std::string name, const std::string& sprite, Vec2 offset = {});
/// A prize in front of turning rays, cut off at the edge of its place.
Object& showcase(Object& parent, ui::Place place, const std::string& sprite, Color rays = ui::kGold);
/// Swells and shrinks for ever.
void pulse(Object& object, float scale, float seconds = 1);

} // namespace rivet
