/*
 * Drives whole races with a skilled driver and checks in each racing frame that no control button
 * covers the truck or the track just ahead. The button faces, the truck and points of the track
 * are compared as screen positions. The test repeats this for each control layout and location.
 */
#include "RaceInterfaceTest.h"

#include "app/GameManager.h"
#include "engine/core/Scenes.h"
#include "engine/render/Camera.h"
#include "engine/terrain/Terrain.h"
#include "engine/ui/Inspection.h"
#include "playtest/race/Racing.h"
#include "race_ui/controls/IGUIControllsButton.h"

namespace rivet {
namespace {

/// How far ahead of the truck the player must see the track: some half of the screen's width.
constexpr float kAheadMetres = 15;

class ControlsClear : public RaceInterfaceTest, public testing::WithParamInterface<const char*> {
protected:
  /// The pictures of the buttons on the screen now.
  static std::vector<Rect> buttonFaces() {
    std::vector<Rect> faces;
    for (const ui::VisibleWidget& widget : ui::visibleWidgets())
      if (widget.object->name == "face" && widget.object->parent()->get<IGUIControllsButton>())
        faces.push_back(widget.pixels);
    return faces;
  }

  /// The frames in which something was hidden under a button, and the first of them.
  struct Covered {
    int watched = 0;
    int frames = 0;
    std::string first;
  };

  Covered driveAndWatch(int location, int level, const char* layout) {
    play(fmt::format("given controls {}", layout));
    session.start(playtest::prepareRace(session, {.location = location, .level = level}));
    Covered covered;
    const auto look = [&] {
      // Frames outside the race or during a pause are skipped, as the player is not steering then.
      if (GameManager::instance().currentState != GameManager::gameState::Race || world().time.scale == 0)
        return;
      const Terrain& terrain = *findComponent<Terrain>();
      const std::vector<Rect> faces = buttonFaces();
      const Rect truck = truckOnScreen();
      // Only frames that show a button are counted. This lets the test tell a clear view from a
      // layout whose buttons never appeared.
      covered.watched += faces.empty() ? 0 : 1;
      const float truckX = race().car->position().x;
      for (const Rect& face : faces) {
        std::string what;
        if (face.overlaps(truck))
          what = "the truck";
        // Samples the track from the truck to 15 metres ahead in steps of 0.25, which makes 61
        // points, and stops at the first one covered. A covered truck skips the scan.
        for (float x = truckX; what.empty() && x <= truckX + kAheadMetres; x += 0.25f)
          if (face.contains(Camera::main()->worldToScreen(terrain.line.pointAt(x))))
            what = fmt::format("the track {:.1f} m ahead", x - truckX);
        // The counter rises only when something is covered, and the text is written only while it
        // was still zero, so it describes the first case.
        if (!what.empty() && covered.frames++ == 0)
          covered.first =
              fmt::format("{} at x {:.0f}, under the button at ({:.0f}, {:.0f})", what, truckX, face.min.x, face.min.y);
      }
    };
    playtest::driveRace(session, playtest::Driver(playtest::Skill::Skilled), look);
    play("restart");
    return covered;
  }
};

TEST_P(ControlsClear, NoButtonHidesTheTruckOrTheTrackAhead) {
  const char* layout = GetParam();
  for (int location = 1; location <= kLocationCount; ++location) {
    // A hill race, a boss and an arena, in turn.
    const int level = std::array{3, kBossLevel, 12}[location % 3];
    const Covered covered = driveAndWatch(location, level, layout);
    EXPECT_GT(covered.watched, 600) << "location " << location;
    EXPECT_EQ(covered.frames, 0) << "location " << location << " level " << level << ": " << covered.first;
  }
}

INSTANTIATE_TEST_SUITE_P(EachLayout, ControlsClear, testing::Values("left", "right", "extra", "tilt"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace rivet
