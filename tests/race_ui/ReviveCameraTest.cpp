#include "RaceInterfaceTest.h"

#include "engine/core/Scenes.h"
#include "engine/terrain/Terrain.h"
#include "engine/ui/Inspection.h"
#include "race_ui/controls/IGUIControllsButton.h"

namespace rivet {
namespace {

class ReviveCamera : public RaceInterfaceTest {
protected:
  /// The highest top of the thumb buttons on the screen, in pixels from the top.
  static float buttonsTop() {
    float top = std::numeric_limits<float>::max();
    for (const ui::VisibleWidget& widget : ui::visibleWidgets())
      if (widget.object->name == "face" && widget.object->parent()->get<IGUIControllsButton>())
        top = std::min(top, widget.pixels.min.y);
    return top;
  }
};

TEST_F(ReviveCamera, ShowsTheGroundUnderTheTruckFromItsFirstFrameBack) {
  for (const IVec2 size : {IVec2{1280, 720}, IVec2{1024, 768}, IVec2{2560, 1080}}) {
    SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
    session.reopen();
    world().screenSize = size;
    open();
    go();
    play("wait 3\nwreck\npress _video");
    for (int frame = 0; !race().car->active(); ++frame) {
      ASSERT_LT(frame, 600) << "the truck never came back";
      session.frame();
    }
    const Terrain& terrain = *findComponent<Terrain>();
    // Until it has landed and settled: the frames in which the ground under it is hidden, and the first of them.
    int hidden = 0, first = -1;
    for (int frame = 0; frame < 120; ++frame) {
      const Vec2 truck = race().car->position();
      const float ground = Camera::main()->worldToScreen(terrain.line.pointAt(truck.x)).y;
      if (ground >= buttonsTop() || truckOnScreen().min.y < 0)
        first = hidden++ == 0 ? frame : first;
      session.frame();
    }
    EXPECT_EQ(hidden, 0) << "from frame " << first << ", the ground is under the buttons or the truck off the screen";
  }
}

} // namespace
} // namespace rivet
