#include "race_ui/Spotlight.h"

#include "engine/ui/Canvas.h"

#include <algorithm>
#include <span>

namespace rivet {
namespace {

constexpr float kMargin = 14;
/// Leaves room for the pointing hand.
constexpr float kBubbleGap = 110;

float area(const Rect& rect) {
  const Vec2 size = glm::max(rect.size(), Vec2{});
  return size.x * size.y;
}

float hiddenArea(const Rect& bubble, std::span<const Rect> keepClear) {
  float hidden = 0;
  for (const Rect& each : keepClear)
    hidden += area(bubble.intersected(each));
  return hidden;
}

/// Where a bubble of this size hides the least of `keepClear`, preferring the places in the order given; the
/// places are moved into the screen first.
Vec2 leastHidingSpot(Vec2 size, std::span<const Vec2> places, std::span<const Rect> keepClear, Vec2 screen) {
  const Vec2 room = glm::max((screen - size) / 2.0f - 2 * kMargin, Vec2{});
  Vec2 best{};
  float leastHidden = std::numeric_limits<float>::infinity();
  for (const Vec2 place : places) {
    const Vec2 spot = glm::clamp(place, -room, room);
    const float hidden = hiddenArea(Rect::around(spot, size), keepClear);
    if (hidden < leastHidden) {
      leastHidden = hidden;
      best = spot;
    }
  }
  return best;
}

} // namespace

void Spotlight::shineOn(Object& control, std::vector<Handle<Object>> keepClear) {
  control_ = control;
  keepClear_ = std::move(keepClear);
  object().setActive(true);
  onLateUpdate();
}

void Spotlight::onLateUpdate() {
  // The control may have slid away with its panel; the player must still be able to go on.
  const Vec2 screen = ui::screenSize();
  const Rect control = ui::spotOf(*control_).bounds();
  const Vec2 reach = (screen - control.size()) / 2.0f;
  const Rect lit = Rect::around(glm::clamp(control.centre(), -reach, reach), control.size());
  window->get<ui::Box>()->place = ui::centre(lit.centre(), lit.size() + 2 * kMargin);

  std::vector<Rect> keepClear{lit.grown(kMargin)};
  if (const Object* hand = window->child("pointer/hand"))
    keepClear.push_back(ui::spotOf(*hand).bounds().grown(kMargin));
  for (const Handle<Object>& each : keepClear_)
    if (each && each->live())
      keepClear.push_back(ui::spotOf(*each).bounds().grown(kMargin));

  // Beside the control towards the middle of the screen; above and below it, centred on it or reaching out from its
  // inner edge; beside it on the other side; last at the top or the bottom of the screen.
  const Vec2 size = ui::spotOf(*bubble).size;
  const Vec2 centre = lit.centre();
  const float toMiddle = centre.x < 0 ? 1 : -1;
  const float besideX = (lit.size().x + size.x) / 2 + kBubbleGap, besideY = size.y / 2;
  const float aboveY = (lit.size().y + size.y) / 2 + 2 * kMargin, outwardX = -toMiddle * (size.x - lit.size().x) / 2;
  const float edgeY = screen.y / 2;
  const Vec2 places[] = {centre + Vec2{toMiddle * besideX, besideY},
                         centre + Vec2{0, aboveY},
                         centre + Vec2{outwardX, aboveY},
                         centre + Vec2{0, -aboveY},
                         centre + Vec2{outwardX, -aboveY},
                         centre + Vec2{-toMiddle * besideX, besideY},
                         {centre.x, edgeY},
                         {centre.x, -edgeY},
                         {0, edgeY},
                         {0, -edgeY}};
  ui::setScreenPosition(*bubble, leastHidingSpot(size, places, keepClear, screen));
}

} // namespace rivet
