/*
 * Measures per frame how the interface gets in the way, with all rectangles brought into layout
 * units so that world sprites and widgets can be compared. `look` first tests the tags on the
 * screen against each other and against the other widgets, then tests each truck's sprites against
 * the control buttons. The first test adds to a count of frames, the second keeps a running count
 * for each truck, and `addTo` turns both into figures.
 */
#include "playtest/race/ScreenClutter.h"

#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/Label.h"
#include "race_ui/controls/IGUIControllsButton.h"
#include "race_ui/display/NumberCarPosition.h"
#include "vehicle/Car2DAIController.h"
#include "vehicle/Truck.h"

namespace rivet::playtest {
namespace {

/// Longer than this behind a control is more than a moment.
constexpr int kMomentFrames = kFramesPerSecond / 2;
/// A truck that has this much of itself behind a control cannot be seen.
constexpr float kHiddenShare = 0.5f;

// Rectangles that do not meet can intersect in one with negative sides. Both sides are checked
// because two negative ones would multiply to a positive area.
float area(const Rect& rect) {
  const Vec2 size = rect.size();
  return size.x > 0 && size.y > 0 ? size.x * size.y : 0;
}

/// In layout units.
Rect onScreen(const Camera& camera, const Rect& world) {
  const Vec2 a = ui::fromPixel(camera.worldToScreen(world.min));
  const Vec2 b = ui::fromPixel(camera.worldToScreen(world.max));
  // The conversion may turn an axis round, so the corners are sorted again into least and
  // greatest.
  return {glm::min(a, b), glm::max(a, b)};
}

// The result is empty when no renderer is left to count, which is different from a rectangle of no
// size.
std::optional<Rect> boundsOf(Object& root, const Object* leaveOut) {
  std::optional<Rect> bounds;
  for (SpriteRenderer* renderer : root.findAllInChildren<SpriteRenderer>())
    if (!leaveOut || !renderer->object().isWithin(*leaveOut))
      bounds = bounds ? bounds->united(renderer->bounds()) : renderer->bounds();
  return bounds;
}

/// The place labels' text and the rivals' bars.
std::vector<Rect> tags(const Camera& camera) {
  std::vector<Rect> found;
  for (NumberCarPosition* place : findComponents<NumberCarPosition>()) {
    const auto* label = place->object().get<ui::Label>();
    if (!label || label->text().empty())
      continue;
    const ui::Spot spot = ui::spotOf(place->object());
    // Measures the laid-out text and not the label's own box, which may be far larger than what it
    // shows.
    found.push_back(Rect::around(spot.pose.position, label->layoutIn(spot.size).extent));
  }
  for (Car2DAIController* rival : findComponents<Car2DAIController>())
    if (Object* bar = rival->object().live() ? rival->HealthBarShown() : nullptr)
      if (const auto bounds = boundsOf(*bar, nullptr))
        found.push_back(onScreen(camera, *bounds));
  return found;
}

/// What the interface shows outside the place labels, in layout units: counters, gauges, buttons.
std::vector<Rect> furniture() {
  const Vec2 screen = ui::screenSize();
  std::vector<Rect> found;
  for (const ui::VisibleWidget& shown : ui::visibleWidgets()) {
    // The aim marker sits on a truck by design, and the bonus messages come and go over everything.
    const std::string path = shown.object->path();
    if (shown.object->get<NumberCarPosition>() || path.find("/Target") != path.npos ||
        path.find("/massagesParent") != path.npos)
      continue;
    const bool drawn = shown.isControl || !shown.text.empty() || shown.object->get<ui::Image>();
    const Rect units{ui::fromPixel(shown.pixels.min), ui::fromPixel(shown.pixels.max)};
    const Rect rect{glm::min(units.min, units.max), glm::max(units.min, units.max)};
    // Anything that covers an eighth of the screen or more is left out, as every tag would seem to
    // run into it. On a screen of 1600 by 900 units the limit is 180000.
    if (drawn && area(rect) < screen.x * screen.y / 8)
      found.push_back(rect);
  }
  return found;
}

std::vector<Rect> controls() {
  std::vector<Rect> found;
  for (IGUIControllsButton* button : findComponents<IGUIControllsButton>())
    if (button->object().live())
      found.push_back(ui::spotOf(button->object()).bounds());
  return found;
}

} // namespace

void ScreenClutter::look() {
  // A window over a stopped race covers the labels, and nothing moves.
  const Camera* camera = Camera::main();
  if (!camera || world().time.scale == 0)
    return;
  ++frames_;
  // What lies off the screen troubles nobody.
  const Vec2 half = ui::screenSize() / 2.0f;
  // Layout units have their origin in the middle of the screen, hence the rectangle from -half to
  // half.
  std::vector<Rect> shown;
  for (const Rect& tag : tags(*camera))
    if (tag.sharesArea({-half, half}))
      shown.push_back(tag);
  const std::vector<Rect> others = furniture();
  bool overlapping = false;
  // One overlap settles the frame, so the search stops there. Starting `j` after `i` compares each
  // pair once and no tag with itself.
  for (std::size_t i = 0; i < shown.size() && !overlapping; ++i) {
    for (std::size_t j = i + 1; j < shown.size(); ++j)
      overlapping = overlapping || shown[i].sharesArea(shown[j]);
    for (const Rect& other : others)
      overlapping = overlapping || shown[i].sharesArea(other);
  }
  framesOverlapping_ += overlapping;

  const std::vector<Rect> buttons = controls();
  for (Truck* truck : findComponents<Truck>()) {
    Object& object = truck->object();
    const auto* rival = object.get<Car2DAIController>();
    // A rival's health bar is left out, or it would stretch the body's rectangle beyond the truck.
    // The player's truck has no rival controller and leaves nothing out.
    const auto world = boundsOf(object, rival ? rival->HealthBarShown() : nullptr);
    // The first look at a truck creates its count at 0.
    int& frames = behind_[&object];
    const Rect body = world ? onScreen(*camera, *world) : Rect{};
    // Each button is judged alone: two that hide 30 per cent each do not make the truck hidden.
    const bool hidden = std::ranges::any_of(
        buttons, [&body](const Rect& button) { return area(body.intersected(button)) > kHiddenShare * area(body); });
    if (object.live() && area(body) > 0 && hidden) {
      ++frames;
      longestBehind_ = std::max(longestBehind_, frames);
      // Equality counts a spell once, in the frame where it outlasts a moment. At 60 frames a
      // second that is the 31st, and frames 32 and later add nothing.
      spells_ += frames == kMomentFrames + 1;
    } else {
      frames = 0;
    }
  }
}

void ScreenClutter::addTo(Report& report) const {
  report["tag_overlaps"] = framesOverlapping_ * 100 / std::max(frames_, 1);
  report["tag_overlap_frames"] = framesOverlapping_;
  // Kept to one decimal: 80 frames at 60 a second are 1.33 seconds and read 1.3. Stays shorter
  // than a moment count here, though not as spells.
  report["hidden_seconds"] = std::round(double(longestBehind_) / kFramesPerSecond * 10) / 10;
  report["hidden_spells"] = spells_;
}

} // namespace rivet::playtest
