#include "RaceInterfaceTest.h"

#include "engine/ui/Inspection.h"

namespace rivet {
namespace {

/// Portrait, square, 4:3, 16:9, 21:9 and the smallest window the game takes.
constexpr const char* kSizes[] = {"720x1200", "480x1200", "300x1000", "1000x1000",
                                  "1024x768", "1280x720", "1680x720", "480x270"};

class ThumbReach : public RaceInterfaceTest, public testing::WithParamInterface<const char*> {
protected:
  struct Shown {
    std::string name;
    Rect pixels;
  };

  static bool inHud(const Object& object) {
    for (const Object* above = &object; above; above = above->parent())
      if (above->name == "CanvasHUD")
        return true;
    return false;
  }

  /// The race's controls on the screen now: the thumb buttons and the pause button.
  static std::vector<Shown> controlsShown() {
    std::vector<Shown> shown;
    for (const ui::VisibleWidget& widget : ui::visibleWidgets())
      if (widget.takesPresses && inHud(*widget.object))
        shown.push_back({widget.object->name, widget.pixels});
    return shown;
  }

  /// The shorter side of each control, against the window's shorter side.
  static std::map<std::string, float> shares(const std::vector<Shown>& controls) {
    const Vec2 screen(world().screenSize);
    std::map<std::string, float> found;
    for (const Shown& control : controls)
      found[control.name] = std::min(control.pixels.size().x, control.pixels.size().y) / std::min(screen.x, screen.y);
    return found;
  }

  void race(const char* size) { play(fmt::format("window {}\nwait 0.2", size)); }
};

TEST_P(ThumbReach, EveryControlIsInViewApartAndLargeEnoughForAThumb) {
  const char* layout = GetParam();
  play(fmt::format("given controls {}", layout));
  open();
  go();
  // What a 4:3 screen gives, where the layout has the least height to spare of the shapes it was drawn for.
  race("1024x768");
  const std::map<std::string, float> least = shares(controlsShown());
  ASSERT_GE(least.size(), 3U);

  for (const char* size : kSizes) {
    race(size);
    const Vec2 screen(world().screenSize);
    const std::vector<Shown> controls = controlsShown();
    EXPECT_EQ(controls.size(), least.size()) << size;
    for (const Shown& control : controls) {
      const Rect& box = control.pixels;
      EXPECT_TRUE(box.min.x >= 0 && box.min.y >= 0 && box.max.x <= screen.x && box.max.y <= screen.y)
          << size << ": " << control.name << " is out of view";
      EXPECT_GE(shares(controls)[control.name], 0.99f * least.at(control.name))
          << size << ": " << control.name << " is " << box.size().x << " x " << box.size().y << " pixels";
      EXPECT_EQ(ui::pressTarget(box.centre())->name, control.name) << size << ": a press on " << control.name;
      for (const Shown& other : controls)
        if (&other != &control) {
          EXPECT_FALSE(box.sharesArea(other.pixels)) << size << ": " << control.name << " on " << other.name;
        }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EachLayout, ThumbReach, testing::Values("left", "right", "extra", "tilt"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace rivet
