/*
 * Shows the level cells in the scrolling landscape, passes their taps to the controller and places
 * the scroll so that a chosen cell is not hidden by the frame. Init has to run first, since it
 * finds the scroll view and fills the table of cells that the other methods look up. The model
 * then pushes each level's state in, which may open the tournament and scroll to it. AutoScroll
 * works in two stages: a rough position from the cell's place on the map, then a correction
 * measured on the screen. Each late update moves the player's truck to the active level.
 */
#include "map/levels/GalleryCanvasView.h"

#include "app/ProgressManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "map/MapUIView.h"
#include "map/layout/MapKit.h"
#include "map/levels/CellContainer.h"
#include "map/levels/LevelGalleryModel.h"
#include "map/widgets/ForMapBtnVideo.h"

namespace rivet {
namespace {

/// The middle levels of the first and the last location on the map are the two ends of the scroll.
constexpr int kMiddleLevel = 5;
constexpr int kPredatorLocation = 2;

/// A boss's horns and blades reach out of its cell.
Rect drawnBounds(Object& cell) {
  Rect drawn = ui::spotOf(cell).bounds();
  for (const ui::Image* picture : cell.findAllInChildren<ui::Image>())
    drawn = drawn.united(ui::spotOf(picture->object()).bounds());
  return drawn;
}

} // namespace

void GalleryCanvasView::onCreate() {
  bindPreview(*previewPredatorUnLocked, "levels_predator_clicked");
  bindPreview(*previewDefenderUnLocked, "levels_defender_clicked");
  // Either a first place or a won mission against this location's boss unlocks the predator, and
  // the locked look is shown exactly when the unlocked one is not.
  const auto& boss = progress().levels().Pack(kPredatorLocation).Level(kBossLevel);
  previewPredatorUnLocked->setActive(boss.isFirstPlace || boss.isMissionWin);
  previewPredatorLocked->setActive(!previewPredatorUnLocked->active());
  showDefenderUnlocked(preferences().has("TournamentWon") || progress().game().boughtCars[kTournamentTruck]);
}

// Leaves a lasting mark under the key that the preview was tapped, then asks the map's frame for
// the truck selection. Without a frame the mark is still written.
void GalleryCanvasView::bindPreview(Object& preview, std::string preferenceKey) {
  preview.get<ui::Button>()->setOnClick(this, [key = std::move(preferenceKey)] {
    preferences().setInteger(key, 1);
    preferences().flush();
    if (MapUIView* frame = MapUIView::instance())
      frame->carsellect();
  });
}

void GalleryCanvasView::showDefenderUnlocked(bool unlocked) {
  previewDefenderUnLocked->setActive(unlocked);
  previewDefenderLocked->setActive(!unlocked);
}

// Cells are filed by their own numbers, which start at 1, so row 0 and column 0 stay empty. The
// numbers are not checked here and must fit the table; of two cells with the same numbers, the one
// found later is kept.
void GalleryCanvasView::Init(ILevelsController& cont) {
  scrollRect = object().parent()->get<ui::ScrollView>();
  for (CellContainer* found : object().findAllInChildren<CellContainer>(Search::All)) {
    cells[std::size_t(found->Pack())][std::size_t(found->Level())] = found;
    found->Init([this](int pack, int level) { OnLevelClick(pack, level); });
  }
  controller = &cont;
}

// Numbers off the map and places that no cell has filled both give null, so callers can probe
// freely.
CellContainer* GalleryCanvasView::cell(int pack, int level) const {
  const bool onMap = pack >= 1 && pack <= kLocationCount && level >= 1 && level <= kLevelsPerLocation;
  return onMap ? cells[std::size_t(pack)][std::size_t(level)].get() : nullptr;
}

void GalleryCanvasView::SetActiveLevel(int pack, int level) {
  CellContainer* playable = cell(pack, level);
  if (!playable)
    return logError("cell is null");
  playable->SetActive(true);
  std::ranges::copy(playable->ObjectsForAnimation(), std::back_inserter(objectForAnim));
}

void GalleryCanvasView::SetLevelState(int pack, int level, bool isLocked, bool isComplete, bool star, bool mission) {
  CellContainer* drawn = cell(pack, level);
  if (!drawn)
    return logError("cell [{},{}]is null", pack, level);
  // Here `star` lights the cell's star and `mission` lights its cup.
  drawn->SetState(isLocked, isComplete, star, mission);
  if (LevelGalleryModel::opensTournament(pack, level, isComplete))
    openTournament();
}

// Makes the tournament's first level open and active, and records that the tournament has been
// shown. That last flag makes opensTournament false from then on, so it is set before the save.
void GalleryCanvasView::openTournament() {
  auto& levels = progress().levels();
  levels.Pack(kTournamentLocation).isOpen = true;
  levels.Pack(kTournamentLocation).Level(1).isOpen = true;
  levels.active_pack = kTournamentLocation;
  levels.active_level = 1;
  progress().game().TurnireShowed = true;
  ProgressManager::SaveAll();
  AutoScroll(kTournamentLocation, 1);
}

void GalleryCanvasView::OnLevelClick(int pack, int level) {
  if (controller)
    controller->OnLevelClick(pack, level);
  else
    logError("controller is null");
}

// Measures a cell's x between the two end cells. With those at 500 and 4500, a cell at 1500 gives
// 0.25 and one at 300 gives -0.05, which AutoScroll clamps to 0. The pack is clamped but the level
// is not, so the level must be one that has a cell.
float GalleryCanvasView::GetLevelIconPosition(int pack, int level) const {
  const auto x = [this](int p, int l) {
    return cells.at(std::size_t(p)).at(std::size_t(l))->object().localPosition().x;
  };
  const float first = x(1, kMiddleLevel);
  return (x(std::clamp(pack, 1, kLocationCount), level) - first) / (x(kTournamentLocation, kMiddleLevel) - first);
}

std::vector<CellContainer*> GalleryCanvasView::cellsBeside(int pack, int level) const {
  constexpr float kNear = 260;
  const CellContainer* target = cell(pack, level);
  std::vector<CellContainer*> beside;
  if (!target)
    return beside;
  const Vec2 place = target->object().localPosition();
  // Levels numbered above the boss lie off the road and count as neighbours by distance alone. On
  // the road, the boss of location 2 has the level before it and level 1 of location 3 beside it.
  const auto alongTheRoad = [pack, level](int p, int l) {
    if (level > kBossLevel || l > kBossLevel)
      return false;
    return (p == pack && std::abs(l - level) == 1) || (p == pack + 1 && level == kBossLevel && l == 1) ||
           (p == pack - 1 && level == 1 && l == kBossLevel);
  };
  for (int p = 1; p <= kLocationCount; ++p)
    for (int l = 1; l <= kLevelsPerLocation; ++l)
      if (CellContainer* other = cell(p, l); other && other != target)
        if (alongTheRoad(p, l) || glm::distance(other->object().localPosition(), place) < kNear)
          beside.push_back(other);
  return beside;
}

void GalleryCanvasView::AutoScroll(int pack, int level) {
  if (!scrollRect)
    return;
  // The rough scroll comes first because the correction measures where the cells then stand on the
  // screen.
  scrollRect->setProgress(clamp01(GetLevelIconPosition(pack, level)));
  if (const CellContainer* target = cell(pack, level))
    keepClearOfTheFrame(*target, cellsBeside(pack, level));
}

void GalleryCanvasView::keepClearOfTheFrame(const CellContainer& target, const std::vector<CellContainer*>& beside) {
  constexpr float kGap = 12;
  const float half = ui::screenSize().x / 2;
  const float low = -half + kLeftBarReach + kGap;
  const float high = half - kVideoColumnReach - kGap;
  Rect span = ui::spotOf(target.object()).bounds();
  std::vector<Rect> others;
  for (const CellContainer* other : beside)
    others.push_back(ui::spotOf(other->object()).bounds());
  // The nearest first, so that one far off does not crowd out the rest.
  std::ranges::sort(others, {}, [&span](const Rect& other) { return std::abs(other.centre().x - span.centre().x); });
  // A neighbour joins only if the widened span still fits between the columns; one that does not
  // is skipped, and the next is tried.
  for (const Rect& other : others)
    if (const Rect with = span.united(other); with.size().x <= high - low)
      span = with;
  // How far the cells must move to the left on the screen.
  float shift = 0;
  // With low at -500 and high at 500, a span from 300 to 620 gives a shift of 120. A span from
  // -480 to 620 is too wide, so the second test wins and gives 20, which puts the left edge at
  // -500.
  if (span.max.x > high)
    shift = span.max.x - high;
  if (span.min.x - shift < low)
    shift = span.min.x - low;
  // Converts between scroll offset and screen units. At offset 300 of a range of 1000 and a scale
  // of 0.5, the cells can shift from -150 to 350 before the scroll reaches an end.
  const float unitsPerOffset = ui::spotOf(*scrollRect->content).pose.scale.x;
  const float leftmost = -scrollRect->offset() * unitsPerOffset;
  const float rightmost = (scrollRect->range() - scrollRect->offset()) * unitsPerOffset;
  // Those stay between the side columns, within the scroll's reach, while the others keep clear of the buttons.
  std::optional<Rest> rest;
  // The bounds keep the span's right edge within high and its left edge within low. When they
  // cross, no shift satisfies both and `rest` stays empty.
  if (const float least = std::max(span.max.x - high, leftmost), most = std::min(span.min.x - low, rightmost);
      least <= most)
    rest = leastCoveredRest(std::clamp(shift, least, most), least, most);
  // Where each such rest leaves a cell under a side button, the chosen cell alone stays between the columns, if that
  // leaves them all clear: a neighbour may then reach under a column, between its buttons.
  const Rect own = ui::spotOf(target.object()).bounds();
  if (const float least = std::max(own.max.x - high, leftmost), most = std::min(own.min.x - low, rightmost);
      (!rest || rest->sideCovered > 0) && least <= most)
    if (const Rest alone = leastCoveredRest(std::clamp(shift, least, most), least, most);
        !rest || alone.sideCovered == 0)
      rest = alone;
  // If neither search found a permitted range, the plain shift computed above is used.
  if (rest)
    shift = rest->shift;
  scrollRect->setOffset(scrollRect->offset() + shift / unitsPerOffset);
}

GalleryCanvasView::Rest GalleryCanvasView::leastCoveredRest(float preferred, float least, float most) const {
  constexpr float kGap = 8;
  // What is measured clear keeps clear once the scroll has moved it, whatever the rounding.
  constexpr float kClear = 1;
  const MapUIView* frame = MapUIView::instance();
  // Without a frame there are no buttons to avoid, so the preferred shift is returned with nothing
  // covered.
  if (!frame)
    return {preferred};
  struct Cover {
    Rect bounds;
    bool side;
  };
  std::vector<Cover> buttons;
  for (const char* bar : {"topBar", "leftBar", "videos", "bottomBar"})
    if (Object* found = frame->object().child(bar))
      for (const ui::Button* button : found->findAllInChildren<ui::Button>())
        buttons.push_back({ui::spotOf(button->object()).bounds().grown(kClear),
                           bar == std::string_view("leftBar") || bar == std::string_view("videos")});
  std::vector<Rect> shown;
  for (const auto& location : cells)
    for (const Handle<CellContainer>& each : location)
      if (each && each->object().live())
        shown.push_back(drawnBounds(each->object()));

  // Tries a shift on copies of the bounds, without touching the scroll, and adds up the
  // overlapping areas. The side buttons count in both sums.
  const auto restAt = [&](float shift) {
    Rest rest{shift};
    for (Rect cell : shown) {
      cell.min.x -= shift;
      cell.max.x -= shift;
      for (const Cover& button : buttons)
        if (const Rect both = cell.intersected(button.bounds); both.size().x > 0 && both.size().y > 0) {
          rest.covered += both.size().x * both.size().y;
          rest.sideCovered += button.side ? both.size().x * both.size().y : 0;
        }
    }
    return rest;
  };
  // The shifts that bring a cell's edge just past a button's, either way.
  std::vector<float> tried{preferred, least, most};
  // A cell ending at 210 and a button starting at 200 give shifts of 18 and 11, which leave the
  // cell 8 or 1 short of the button. The narrow gap helps where the wider one would bring another
  // cell under a button.
  for (const Rect& cell : shown)
    for (const Cover& button : buttons)
      for (const float shift : {cell.max.x - button.bounds.min.x + kGap, cell.min.x - button.bounds.max.x - kGap,
                                cell.max.x - button.bounds.min.x + kClear, cell.min.x - button.bounds.max.x - kClear})
        if (shift >= least && shift <= most)
          tried.push_back(shift);
  // The side buttons first: the bars at the top and the bottom only reach the cells' rims.
  const auto order = [preferred](const Rest& rest) {
    // Tuples compare from the left, so the distance from `preferred` matters only between shifts
    // that cover equally much.
    return std::tuple{rest.sideCovered, rest.covered, std::abs(rest.shift - preferred)};
  };
  Rest best = restAt(preferred);
  for (const float shift : tried)
    if (const Rest rest = restAt(shift); order(rest) < order(best))
      best = rest;
  return best;
}

void GalleryCanvasView::onLateUpdate() {
  CellContainer* active = cell(progress().levels().active_pack, progress().levels().active_level);
  // The panels show the same truck, and a garage's hops are not for the map.
  playerTruck->setActive(active && active->running() && !progress().settings().OpenWindow);
  // The rest runs only when the active level changes: the previous cell gets its arrow back, and
  // the new one gives its arrow up to the truck. The truck takes over the cell's local position,
  // so both must be placed in the same parent space.
  if (!active || active == truckCell_)
    return;
  if (truckCell_)
    truckCell_->marker->setActive(true);
  truckCell_ = active;
  active->marker->setActive(false);
  playerTruck->setLocalPosition(active->object().localPosition());
}

Routine GalleryCanvasView::AnimateActiveCells() {
  // The phase runs from 0 to 2 and wraps, and the curve is read up and back down: phases 0.5, 1
  // and 1.5 read it at 0.5, 1 and 0.5. The scale is set outright, so an icon listed twice does no
  // harm.
  for (float phase = 0;; phase = std::fmod(phase + animSpeed * world().time.delta(), 2.0f)) {
    for (Object* icon : objectForAnim)
      icon->setLocalScale(IconAnimCurve.at(1 - std::abs(1 - phase)));
    co_await nextFrame();
  }
}

} // namespace rivet
