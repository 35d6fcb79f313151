#include "race_ui/display/NumberCarPosition.h"

#include "engine/render/Camera.h"
#include "engine/text/Translations.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Theme.h"
#include "race/RaceManager.h"
#include "vehicle/Car2DAIController.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace rivet {
namespace {

/// In world units, to clear the roof and a rival's health bar at any zoom.
constexpr Vec2 kAboveRoof{0, 3.5f};
constexpr Vec2 kOffset{25, 25};
/// From the top of the screen to the foot of the counters and gauges there, which labels and bars stay under.
constexpr float kCountersFoot = 155;
/// Two labels closer than this, in layout units, would run into each other.
constexpr Vec2 kFootprint{64, 34};
/// Half the height of a rival's health bar.
constexpr float kHalfBar = 7;
/// The share of the way that a step makes up in a second. It takes two steps a frame.
constexpr float kFollowRate = 6;

} // namespace

std::string NumberCarPosition::placeText(int index) {
  constexpr std::array kEndings{"st", "nd", "rd", "th"};
  const int place = std::max(index, 1);
  return std::to_string(place) + translate(kEndings[std::min(std::size_t(place), kEndings.size()) - 1]);
}

void NumberCarPosition::onStart() { texts = object().get<ui::Label>(); }

void NumberCarPosition::onLateUpdate() {
  const RaceManager* race = RaceManager::instance();
  const int index = race && race->isStarted ? race->checkPosition(target) : -1;
  const Camera* camera = Camera::main();
  if (index < 0 || !target->live() || !camera) {
    texts->setText({});
    placed_ = false;
    return;
  }
  index_ = index;
  texts->setText(placeText(index));
  texts->setColor(target == race->car ? ui::kGold : kWhite);
  TargetDirect(camera->worldToScreen(target->position() + kAboveRoof));
  keepBarFromTheCounters(*camera);
}

void NumberCarPosition::keepBarFromTheCounters(const Camera& camera) {
  auto* rival = target->get<Car2DAIController>();
  if (!rival)
    return;
  Object& bar = rival->HealthLabel();
  bar.setActive(ui::fromPixel(camera.worldToScreen(bar.position())).y <
                ui::screenSize().y / 2 - kCountersFoot - kHalfBar);
}

void NumberCarPosition::TargetDirect(Vec2 pixel) {
  buf = ui::fromPixel(pixel) + kOffset;
  // A truck high in the air keeps its label in view under the bars, not behind them.
  const float highest = ui::screenSize().y / 2 - kCountersFoot - kFootprint.y / 2;
  buf.y = std::min(buf.y, highest);
  // In a bunch, a label that would be pushed behind the bars keeps its place and is overlapped instead.
  if (const Vec2 clear = clearOfThoseBehind(buf); clear.y <= highest)
    buf = clear;
  // A label that has just appeared must not fly in from where it was.
  if (!std::exchange(placed_, true))
    ui::setScreenPosition(object(), buf);
  Anim();
  Anim();
}

Vec2 NumberCarPosition::clearOfThoseBehind(Vec2 spot) const {
  const Object* parent = object().parent();
  if (!parent)
    return spot;
  // The trucks behind keep their labels where they are; this one climbs over each that it would run into, so that in
  // a bunch the places read upwards from the last.
  std::vector<Vec2> behind;
  for (const auto& sibling : parent->children())
    if (const auto* other = sibling->get<NumberCarPosition>();
        other && other != this && other->placed_ && other->index_ > index_)
      behind.push_back(other->buf);
  std::ranges::sort(behind, [](Vec2 a, Vec2 b) { return a.y < b.y; });
  for (const Vec2 other : behind)
    if (std::abs(spot.x - other.x) < kFootprint.x && std::abs(spot.y - other.y) < kFootprint.y)
      spot.y = other.y + kFootprint.y;
  return spot;
}

void NumberCarPosition::Anim() {
  ui::moveOnScreen(object(), [this](Vec2 now) { return lerpClamped(now, buf, kFollowRate * world().time.delta()); });
}

} // namespace rivet
