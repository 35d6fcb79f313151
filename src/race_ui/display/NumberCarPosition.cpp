#include "race_ui/display/NumberCarPosition.h"

#include "engine/render/Camera.h"
#include "engine/text/Translations.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Theme.h"
#include "race/RaceManager.h"

namespace rivet {
namespace {

/// In world units, to clear the roof and a rival's health bar at any zoom.
constexpr Vec2 kAboveRoof{0, 3.5f};
constexpr Vec2 kOffset{25, 25};
/// From the top of the screen to the lowest label centre that clears the counters and gauges there.
constexpr float kBelowTheBars = 172;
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
  texts->setText(placeText(index));
  texts->setColor(target == race->car ? ui::kGold : kWhite);
  TargetDirect(camera->worldToScreen(target->position() + kAboveRoof));
}

void NumberCarPosition::TargetDirect(Vec2 pixel) {
  buf = ui::fromPixel(pixel) + kOffset;
  // A truck high in the air keeps its label in view under the bars, not behind them.
  buf.y = std::min(buf.y, ui::screenSize().y / 2 - kBelowTheBars);
  // A label that has just appeared must not fly in from where it was.
  if (!std::exchange(placed_, true))
    ui::setScreenPosition(object(), buf);
  Anim();
  Anim();
}

void NumberCarPosition::Anim() {
  ui::moveOnScreen(object(), [this](Vec2 now) { return lerpClamped(now, buf, kFollowRate * world().time.delta()); });
}

} // namespace rivet
