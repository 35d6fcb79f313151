#include "race_ui/Spotlight.h"

#include "engine/ui/Canvas.h"

namespace rivet {
namespace {

constexpr float kMargin = 14;
/// Leaves room for the pointing hand.
constexpr float kBubbleGap = 110;

} // namespace

void Spotlight::shineOn(Object& control) {
  control_ = control;
  object().setActive(true);
  onLateUpdate();
}

void Spotlight::onLateUpdate() {
  const Rect lit = ui::spotOf(*control_).bounds();
  window->get<ui::Box>()->place = ui::centre(lit.centre(), lit.size() + 2 * kMargin);
  const Vec2 size = ui::spotOf(*bubble).size;
  const float side = lit.centre().x < 0 ? 1 : -1;
  const Vec2 beside = lit.centre() + Vec2{side * ((lit.size().x + size.x) / 2 + kBubbleGap), size.y / 2};
  const Vec2 room = (ui::screenSize() - size) / 2.0f - 2 * kMargin;
  ui::setScreenPosition(*bubble, glm::clamp(beside, -room, room));
}

} // namespace rivet
