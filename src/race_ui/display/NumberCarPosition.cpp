#include "race_ui/display/NumberCarPosition.h"

#include "engine/core/Roster.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Translations.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Theme.h"
#include "race/RaceManager.h"
#include "race_ui/GoalTexts.h"
#include "race_ui/controls/IGUIControllsButton.h"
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
/// Of a label, in layout units.
constexpr float kLabelHeight = 34;
/// The share of the way that a step makes up in a second. It takes two steps a frame.
constexpr float kFollowRate = 6;
/// Between two labels or bars, in layout units.
constexpr float kGap = 6;
/// A spot below the wanted one counts as this many times as far, so that labels give way upwards.
constexpr float kBelowCost = 3;
/// From the foot of a rival's place to the top of its bar, in layout units.
constexpr float kBarGap = 2;
/// What a tag keeps further off a tag beside it than one above or below, so that two places side by side do not
/// read as one, in layout units.
constexpr float kSideGap = 20;

/// In the screen's layout units, shown or not.
std::optional<Rect> barOnScreen(const Camera& camera, const NumberCarPosition::Pictures& pictures) {
  std::optional<Rect> world;
  for (const SpriteRenderer* renderer : pictures)
    if (renderer)
      world = world ? world->united(renderer->bounds()) : renderer->bounds();
  if (!world)
    return std::nullopt;
  const Vec2 a = ui::fromPixel(camera.worldToScreen(world->min));
  const Vec2 b = ui::fromPixel(camera.worldToScreen(world->max));
  return Rect{glm::min(a, b), glm::max(a, b)};
}

} // namespace

std::string NumberCarPosition::placeText(int place) {
  // Named after the English endings; a language may put its words before the number as well as after it.
  constexpr std::array kForms{"st", "nd", "rd", "th"};
  place = std::max(place, 1);
  return filledIn(translate(kForms[std::min(std::size_t(place), kForms.size()) - 1]), "*", std::to_string(place));
}

void NumberCarPosition::onStart() {
  texts = object().get<ui::Label>();
  // Made now, after the race's camera, so that it lays the labels out where the camera has just moved to.
  if (Object* parent = object().parent())
    parent->getOrAdd<TagLayout>();
}

void NumberCarPosition::onLateUpdate() {
  const RaceManager* race = RaceManager::instance();
  const int place = race && race->isStarted ? race->placeOf(target) : -1;
  const Camera* camera = Camera::main();
  if (place < 0 || !target->live() || !camera) {
    texts->setText({});
    placed_ = false;
    return;
  }
  place_ = place;
  texts->setText(placeText(place));
  texts->setColor(target == race->car ? ui::kGold : kWhite);
  TargetDirect(camera->worldToScreen(target->position() + kAboveRoof));
}

void TagLayout::onLateUpdate() {
  const Camera* camera = Camera::main();
  std::vector<NumberCarPosition*> labels;
  for (const auto& child : object().children())
    if (auto* label = child->get<NumberCarPosition>(); label && label->running())
      labels.push_back(label);
  if (!camera || labels.empty())
    return;
  // The last first, and each tag that runs into those placed before it goes over them, so that in a bunch the
  // places read upwards from the last.
  std::ranges::stable_sort(labels, std::ranges::greater{}, &NumberCarPosition::place_);
  // The thumb buttons, which a tag keeps off.
  std::vector<Rect> controls;
  roster<IGUIControllsButton>().forEachLive(
      [&controls](const IGUIControllsButton& button) { controls.push_back(button.bounds()); });
  std::vector<Rect> placed;
  for (NumberCarPosition* label : labels)
    label->layOut(*camera, controls, placed);
}

Object* NumberCarPosition::bar() {
  auto* rival = target && target->live() ? target->get<Car2DAIController>() : nullptr;
  Object* health = rival ? &rival->HealthLabel() : nullptr;
  if (health && health != bar_.get()) {
    bar_ = health;
    barPictures_.clear();
    for (SpriteRenderer* picture : health->findAllInChildren<SpriteRenderer>(Search::All)) {
      // In a bunch the trucks behind would cover a bar drawn among them.
      picture->sortingLayer = SortingLayer::Forward;
      barPictures_.emplace_back(picture);
    }
  }
  return health;
}

void NumberCarPosition::layOut(const Camera& camera, const std::vector<Rect>& controls, std::vector<Rect>& placed) {
  Object* health = bar();
  const std::optional<Rect> natural = health ? barOnScreen(camera, barPictures_) : std::nullopt;
  // The counters and gauges along the top of the screen.
  const Vec2 screen = ui::screenSize();
  const Rect counters{{-screen.x, screen.y / 2 - kCountersFoot}, {screen.x, screen.y}};

  if (texts->text().empty()) {
    if (natural) {
      const bool shows = !natural->sharesArea(counters) && std::ranges::none_of(controls, [&](const Rect& control) {
        return natural->sharesArea(control);
      }) && std::ranges::none_of(placed, [&](const Rect& other) { return natural->sharesArea(other); });
      health->setActive(shows);
      if (shows)
        placed.push_back(*natural);
    }
    return;
  }

  // The tag: the place, with the bar centred under it.
  const ui::Spot spot = ui::spotOf(object());
  const Vec2 text = texts->layoutIn(spot.size).extent;
  const Vec2 barSize = natural ? natural->size() : Vec2{};
  const float below = natural ? kBarGap + barSize.y : 0;
  const Vec2 size{std::max(text.x, barSize.x), text.y + below};
  const Vec2 toCentre{0, -below / 2};

  std::vector<Rect> taken = controls;
  taken.push_back(counters);
  for (const Rect& other : placed)
    taken.push_back({other.min - Vec2{kSideGap, 0}, other.max + Vec2{kSideGap, 0}});
  // A truck on the screen keeps its whole tag in view. One beyond the edge does not pull its tag in, so that no tag
  // comes into view before its truck.
  Vec2 wanted = spot.pose.position + toCentre;
  if (const float truck = camera.worldToScreen(target->position()).x;
      truck >= 0 && truck <= float(world().screenSize.x)) {
    const float side = std::max(0.0f, screen.x / 2 - size.x / 2 - kGap);
    wanted.x = std::clamp(wanted.x, -side, side);
  }
  const std::optional<Vec2> clear = clearSpot(wanted, size + Vec2{kGap, kGap}, taken);
  if (!clear) {
    texts->setText({});
    if (health)
      health->setActive(false);
    return;
  }
  const Vec2 at = *clear - toCentre;
  ui::setScreenPosition(object(), at);
  placed.push_back(Rect::around(*clear, size));
  if (!natural)
    return;
  const Vec2 barCentre{at.x, at.y - text.y / 2 - kBarGap - barSize.y / 2};
  const Vec2 from = camera.screenToWorld(ui::toPixel(natural->centre()));
  const Vec2 to = camera.screenToWorld(ui::toPixel(barCentre));
  health->setPosition(health->position() + (to - from));
  health->setActive(true);
}

void NumberCarPosition::TargetDirect(Vec2 pixel) {
  buf = ui::fromPixel(pixel) + kOffset;
  // A truck high in the air keeps its label in view under the counters, not behind them.
  const float highest = ui::screenSize().y / 2 - kCountersFoot - kLabelHeight / 2;
  buf.y = std::min(buf.y, highest);
  // A label that has just appeared must not fly in from where it was.
  if (!std::exchange(placed_, true))
    ui::setScreenPosition(object(), buf);
  Anim();
}

std::optional<Vec2> NumberCarPosition::clearSpot(Vec2 wanted, Vec2 size, const std::vector<Rect>& taken) {
  constexpr std::size_t kMostTries = 48;
  // From the wanted spot, step past whatever is in the way, above, below or to either side, and keep the nearest
  // spot that is in nobody's way.
  std::vector<Vec2> tries{wanted};
  std::optional<Vec2> best;
  const auto cost = [wanted](Vec2 at) {
    return glm::distance(at, wanted) + std::max(wanted.y - at.y, 0.0f) * (kBelowCost - 1);
  };
  for (std::size_t i = 0; i < tries.size() && i < kMostTries; ++i) {
    const Vec2 at = tries[i];
    const Rect rect = Rect::around(at, size);
    const auto blocker = std::ranges::find_if(taken, [&rect](const Rect& other) { return rect.sharesArea(other); });
    if (blocker == taken.end()) {
      if (!best || cost(at) < cost(*best))
        best = at;
      continue;
    }
    const Rect& other = *blocker;
    tries.push_back({at.x, other.max.y + size.y / 2});
    tries.push_back({at.x, other.min.y - size.y / 2});
    tries.push_back({other.max.x + size.x / 2, at.y});
    tries.push_back({other.min.x - size.x / 2, at.y});
  }
  return best;
}

void NumberCarPosition::Anim() {
  // Both steps of the frame in one move, which spares working out the label's place on the screen twice.
  const float share = kFollowRate * world().time.delta();
  ui::moveOnScreen(object(), [this, share](Vec2 now) { return lerpClamped(lerpClamped(now, buf, share), buf, share); });
}

} // namespace rivet
