/*
 * Plays the level map through scripted steps and checks where its cells, panels and counters end
 * up. The layout tests scroll to a level and then ask the UI for the bounds it has just placed,
 * while the others press, drag and read texts. Progress that differs from the fixture's is set
 * before the map opens, so that the map starts from it. In the tournament tests `crash` drops
 * whatever was held only in memory, so what is read after it had been saved.
 */
#include "MapTest.h"

#include "engine/core/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Inspection.h"
#include "map/MapUIView.h"
#include "map/Trophies.h"
#include "map/levels/CellContainer.h"
#include "map/levels/GalleryCanvasView.h"
#include "map/widgets/ForMapBtnVideo.h"

#include <fmt/ranges.h>

namespace rivet {
namespace {

using LevelMap = MapTest;

/// The controls of the frame over the map that overlap the cell, by name.
std::vector<std::string> controlsOver(const CellContainer& cell, const Object& map) {
  // Areas are compared in pixels. A widget with more than a quarter of the screen's area is left
  // out below, so one that spans the screen does not count as covering every cell.
  const Vec2 screen = ui::screenSize() * ui::pixelsPerUnit();
  const Rect pixels = ui::toPixels(ui::spotOf(cell.object()).bounds());
  std::vector<std::string> covering;
  for (const ui::VisibleWidget& shown : ui::visibleWidgets()) {
    const Vec2 size = shown.pixels.size();
    if (!shown.takesPresses || shown.object->isWithin(map) || size.x * size.y > screen.x * screen.y / 4)
      continue;
    // Both sides must be above zero, so rectangles that merely touch along an edge do not count as
    // overlapping.
    if (shown.pixels.intersected(pixels).size().x > 0 && shown.pixels.intersected(pixels).size().y > 0)
      covering.push_back(shown.object->name);
  }
  return covering;
}

TEST_F(LevelMap, ScrollingToAnyLevelLeavesItAndTheCellsBesideItClearOfTheFrameOnEveryShapeOfScreen) {
  play("given reached 1 5");
  openMap();
  auto& map = *findComponent<GalleryCanvasView>();
  const Object& landscape = map.object();
  for (const IVec2 screen : {IVec2{1280, 720}, IVec2{1024, 768}, IVec2{2560, 1080}}) {
    world().screenSize = screen;
    for (int location = 1; location <= kLocationCount; ++location)
      for (int level = 1; level <= kLevelsPerLocation; ++level) {
        // No frame runs between the scroll and the checks, so AutoScroll has to put the landscape
        // in place at once.
        map.AutoScroll(location, level);
        CellContainer* cell = map.cell(location, level);
        // The chosen cell must itself be the control found at its position, which also catches a
        // control of the map lying in front of it.
        EXPECT_EQ(ui::controlAt(ui::screenPosition(cell->object())), cell) << cell->object().name << " " << screen.x;
        for (const CellContainer* shown : map.cellsBeside(location, level))
          EXPECT_THAT(controlsOver(*shown, landscape), testing::IsEmpty())
              << shown->object().name << " beside " << cell->object().name << " at " << screen.x;
      }
  }
}

/// At rest, the side buttons hide no cell in all but a few views. In those, every rest that keeps the chosen level
/// between the side columns leaves some cell under a button, or the scroll is at an end of the landscape.
TEST_F(LevelMap, AtRestOnAnyLevelTheSideButtonsHideACellInOnlyAFewViews) {
  play("given reached 1 5");
  openMap();
  auto& map = *findComponent<GalleryCanvasView>();
  const Object& frame = MapUIView::instance()->object();
  // A cell's pictures may reach beyond its own rectangle, so the area compared is the union of
  // them all.
  const auto drawn = [](Object& cell) {
    Rect bounds = ui::spotOf(cell).bounds();
    for (const ui::Image* picture : cell.findAllInChildren<ui::Image>())
      bounds = bounds.united(ui::spotOf(picture->object()).bounds());
    return bounds;
  };
  std::vector<const ui::Button*> buttons;
  for (const char* side : {"leftBar", "videos"})
    for (const ui::Button* button : frame.child(side)->findAllInChildren<ui::Button>())
      buttons.push_back(button);
  // With no buttons nothing could be hidden and every limit below would be met, so the search has
  // to prove that it found some.
  ASSERT_GE(buttons.size(), 6u);
  // The number beside each screen is an upper limit: the most views in which a button may lie over
  // a cell.
  const std::pair<IVec2, int> screens[] = {{{1024, 768}, 3}, {{1280, 720}, 23}, {{2340, 1080}, 20}, {{2560, 1080}, 2}};
  for (const auto& [screen, fewest] : screens) {
    world().screenSize = screen;
    std::vector<std::string> hidden;
    int views = 0;
    for (int location = 1; location <= kLocationCount; ++location)
      for (int level = 1; level <= kLevelsPerLocation; ++level) {
        map.AutoScroll(location, level);
        // A view counts once however many pairs it adds: growth from 4 entries to 7 still raises
        // `views` by one.
        const std::size_t before = hidden.size();
        for (const ui::Button* button : buttons)
          for (int p = 1; p <= kLocationCount; ++p)
            for (int l = 1; l <= kLevelsPerLocation; ++l)
              if (CellContainer* shown = map.cell(p, l);
                  shown && shown->object().live() && button->object().live() &&
                  drawn(shown->object()).sharesArea(ui::spotOf(button->object()).bounds()))
                hidden.push_back(fmt::format("{} under {} at rest on level_{}_{}", shown->object().name,
                                             button->object().name, location, level));
        views += hidden.size() > before;
      }
    EXPECT_LE(views, fewest) << screen.x << "x" << screen.y << ":\n" << fmt::format("{}", fmt::join(hidden, "\n"));
  }
}

TEST_F(LevelMap, OpensOnTheActiveLevelAndScrollsByDragAndWheel) {
  play("given reached 3 5");
  openMap();
  play("expect pressable level_3_5");
  const auto x = [] { return ui::screenPosition(*findObject("level_3_5")).x; };
  const float start = x();
  // The finger moves 400 pixels to the left. The cell has to follow by more than 300, and then go
  // further in the two seconds after the release.
  play("drag 900 150 500 150");
  const float released = x();
  EXPECT_LT(released, start - 300);
  play("wait 2");
  const float rested = x();
  EXPECT_LT(rested, released) << "it flies on after the finger has left";
  // A positive wheel step brings the cell back to the right, against the direction of the drag.
  play("wheel 640 400 3\n wait 1");
  EXPECT_GT(x(), rested);
}

// The limit between a tap and a slide lies between 4 and 6 pixels. The slide comes first, since a
// panel opened by the tap would spoil the check that none is shown.
TEST_F(LevelMap, AFingerThatSlidesSelectsNothing) {
  openMap();
  const Vec2 cell = ui::toPixel(ui::screenPosition(*findObject("level_1_1")));
  session.drag(cell, cell + Vec2{6, 0});
  play("wait 0.5\n expect hidden _btnRace");
  // The pixel was read before the slide, so this tap relies on the cell still being under it.
  session.drag(cell, cell + Vec2{4, 0});
  play("until visible _btnRace 1\n expect text _txtBriefing \"Level 1\"");
  EXPECT_EQ(levels().active_level, 1);
}

// Level 2 is open and level 3 is locked, so the two taps would open different panels. No wait
// stands between them, and only the first may have an effect.
TEST_F(LevelMap, TwoQuickTapsOpenOnePanel) {
  openMap();
  play("tap level_1_2\n tap level_1_3\n wait 1\n expect pressable _btnRace\n expect hidden _btnByuLocation");
}

TEST_F(LevelMap, TheCountersLeaveOutTheLastArenaButALocationsCardDoesNot) {
  // Every level of pack 3 gets both trophies, the last one included, so its card can reach 100
  // percent while the counters stop short of it.
  for (int level = 1; level <= kLevelsPerLocation; ++level)
    levels().Pack(3).Level(level).isMissionWin = levels().Pack(3).Level(level).isFirstPlace = true;
  openMap();
  play(R"(expect text _txtStars "12/72"
          expect text _txtCups "13/72")");
  EXPECT_EQ(Trophies::ofLocation(3).percentOfLocation(), 100);
  EXPECT_EQ(Trophies::ofLocation(1).percentOfLocation(), 3);
}

TEST_F(LevelMap, TheTournamentOpensOnceAndLendsItsTruck) {
  play("given truck 1\n given reached 2 4");
  game().TurnireShowed = false;
  // Puts pack 5 back to its default state, whatever the `given` steps left in it.
  levels().Pack(5) = {};
  openMap();
  play("press POEHALI\n until visible _btnRaceADS");
  play(R"(expect text _txtBriefing "Level 46"
          expect text truckName "Defender"
          expect hidden _btnRace
          expect hidden _btnLeft)");
  EXPECT_TRUE(levels().isTurnire);
  // The player's own truck is remembered here while the tournament lends another.
  EXPECT_EQ(game().RealActiveCar, 1);

  // Choosing an ordinary locked level ends the tournament and hands truck 1 back.
  play("key Escape\n press level_5_2\n until visible _btnByuLocation");
  EXPECT_FALSE(levels().isTurnire);
  EXPECT_EQ(game().activeCar, 1);

  // The announcement does not return after a restart, but the tournament can still be entered
  // through its level.
  crash();
  openMap();
  play("expect hidden POEHALI\n press level_5_1\n until visible _btnRaceADS");
}

TEST_F(LevelMap, WinningTheTournamentGivesItsTruckOnce) {
  play("given reached 5 10");
  openMap();
  play("expect visible pane_unlock_defender/btnOk\n key Escape\n wait 0.6\n expect hidden btnOk\n expect hidden "
       "_btnYes");
  // The truck must already be on disk at this point, although the pane was closed with Escape and
  // not with its button.
  crash();
  EXPECT_TRUE(game().boughtCars[kTournamentTruck]);
  openMap();
  play("expect hidden btnOk\n expect visible previewDefenderUnLocked\n press level_5_10\n until visible _btnRaceADS");
  // Once the truck is owned, level 5_10 opens as an ordinary level and the player keeps truck 0
  // instead of borrowing.
  EXPECT_FALSE(levels().isTurnire);
  EXPECT_EQ(game().activeCar, 0);
}

} // namespace
} // namespace rivet
