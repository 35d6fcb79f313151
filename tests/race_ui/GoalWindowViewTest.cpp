#include "RaceInterfaceTest.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/ui/Canvas.h"
#include "race_ui/windows/CanvasWindows.h"

namespace rivet {
namespace {

/// The screens that leave room for the truck beside the window or below it; at 16:9 neither does, short of drawing
/// back further than the track is streamed in.
class GoalWindowView : public RaceInterfaceTest, public testing::WithParamInterface<IVec2> {};

TEST_P(GoalWindowView, ShowsThePlayersTruckBesideTheWindowAndComesBackToItForTheStart) {
  world().screenSize = GetParam();
  const Vec2 screen(GetParam());
  open();
  play("until visible watchAdBoosterAnimator/panel\nwait 1");
  const Object& offer = CanvasWindows::instance().watchAdBoosterAnimator->object();
  const Rect window = ui::toPixels(ui::spotOf(*offer.child("panel")).bounds());
  const Rect shown = truckOnScreen();
  EXPECT_FALSE(shown.sharesArea(window)) << "the window hides the truck";
  EXPECT_TRUE(shown.min.x >= 0 && shown.min.y >= 0 && shown.max.x <= screen.x && shown.max.y <= screen.y)
      << "the truck is out of the screen";

  go();
  play("wait 1");
  EXPECT_NEAR(truckOnScreen().centre().x / screen.x, 0.5f, 0.1f) << "the picture did not come back to the race";
}

INSTANTIATE_TEST_SUITE_P(Shapes, GoalWindowView,
                         testing::Values(IVec2{1024, 768}, IVec2{1600, 1200}, IVec2{2340, 1080}, IVec2{2560, 1080}),
                         [](const auto& shape) { return fmt::format("{}x{}", shape.param.x, shape.param.y); });

} // namespace
} // namespace rivet
