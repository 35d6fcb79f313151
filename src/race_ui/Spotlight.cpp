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
  // The control may have slid away with its panel; the player must still be able to go on.
  const Rect control = ui::spotOf(*control_).bounds();
  const Vec2 reach = (ui::screenSize() - control.size()) / 2.0f;
  const Rect lit = Rect::around(glm::clamp(control.centre(), -reach, reach), control.size());
  window->get<ui::Box>()->place = ui::centre(lit.centre(), lit.size() + 2 * kMargin);
  const Vec2 size = ui::spotOf(*bubble).size;
  const float side = lit.centre().x < 0 ? 1 : -1;
  const Vec2 beside = lit.centre() + Vec2{side * ((lit.size().x + size.x) / 2 + kBubbleGap), size.y / 2};
  const Vec2 room = (ui::screenSize() - size) / 2.0f - 2 * kMargin;
  ui::setScreenPosition(*bubble, glm::clamp(beside, -room, room));
}

} // namespace rivet
