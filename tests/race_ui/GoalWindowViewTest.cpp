/*
 * Opens the goal window on 30 combinations of screen shape and location and compares pixel
 * rectangles of the window and the truck. While the window is open both must be wholly on screen,
 * apart from each other, and the window must stand still; once go() has started the race, the
 * truck must be back near the middle.
 */
#include "RaceInterfaceTest.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/ui/Canvas.h"
#include "race_ui/windows/CanvasWindows.h"

namespace rivet {
namespace {

/// A screen shape and a location, whose first race that opens with the window is raced on its own track: the first
/// level of the first location starts without it, and the tournament's ship brings the truck only after it.
class GoalWindowView : public RaceInterfaceTest, public testing::WithParamInterface<std::tuple<IVec2, int>> {
protected:
  static Rect onTheScreen(const Object& object) { return ui::toPixels(ui::spotOf(object).bounds()); }
  // Two opposite corners are enough, as the rectangles are parallel to the axes.
  static bool within(const Rect& outer, const Rect& inner) {
    return outer.contains(inner.min) && outer.contains(inner.max);
  }
};

TEST_P(GoalWindowView, ShowsThePlayersTruckBesideTheWindowAndComesBackToItForTheStart) {
  const auto [size, location] = GetParam();
  // Set before the race starts, so that the window is laid out for this shape from the beginning.
  world().screenSize = size;
  const Rect screen{{}, Vec2(size)};
  play(fmt::format("given veteran\ngiven reached {} 2\nrace {} {}\nuntil visible watchAdBoosterAnimator/panel\nwait 1",
                   location, location, location == 1 ? 2 : 1));
  const Object& panel = *CanvasWindows::instance().watchAdBoosterAnimator->object().child("panel");
  Rect window = onTheScreen(panel);
  // Parts of the window may stick out of its panel, so the area checked is the union of the panel
  // and its direct children.
  for (const auto& part : panel.children())
    window = window.united(onTheScreen(*part));
  const Rect shown = truckOnScreen();
  EXPECT_FALSE(shown.sharesArea(window)) << "the window hides the truck";
  EXPECT_TRUE(within(screen, shown)) << "the truck is out of the screen";
  EXPECT_TRUE(within(screen, window)) << "the window is cut off by the screen's edge";
  // An eighth of the screen's height, for example 135 pixels of 1080.
  EXPECT_GE(shown.size().y, size.y / 8) << "the truck is drawn too small to make out";
  play("wait 0.5");
  // Half a pixel is allowed for rounding; a window still sliding would move further in half a
  // second.
  EXPECT_NEAR(onTheScreen(panel).min.x, window.min.x, 0.5f) << "the window moves while it is open";

  go();
  play("wait 1");
  // Within a tenth of the width from the middle: on a screen 1920 wide, between 768 and 1152.
  EXPECT_NEAR(truckOnScreen().centre().x / float(size.x), 0.5f, 0.1f) << "the picture did not come back to the race";
}

INSTANTIATE_TEST_SUITE_P(Shapes, GoalWindowView,
                         testing::Combine(testing::Values(IVec2{1024, 768}, IVec2{1600, 1200}, IVec2{1280, 720},
                                                          IVec2{1920, 1080}, IVec2{2340, 1080}, IVec2{2560, 1080}),
                                          testing::Values(1, 2, 3, 4, 6)),
                         [](const auto& shape) {
                           // Builds names such as 1024x768_location1, as GoogleTest accepts only
                           // letters, digits and underscores in them.
                           const IVec2 size = std::get<0>(shape.param);
                           return fmt::format("{}x{}_location{}", size.x, size.y, std::get<1>(shape.param));
                         });

} // namespace
} // namespace rivet
