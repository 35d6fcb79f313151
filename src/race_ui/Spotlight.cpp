#include "race_ui/Spotlight.h"

#include "engine/ui/Canvas.h"

namespace rivet {
namespace {

constexpr float kMargin = 14;
/// Leaves room for the pointing hand.
constexpr float kBubbleGap = 110;

} // namespace

void Spotlight::shineOn(Object& control, Object* keepClear) {
  control_ = control;
  keepClear_ = keepClear;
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
  Vec2 spot = glm::clamp(beside, -room, room);
  if (keepClear_ && keepClear_->live()) {
    const Rect clear = ui::spotOf(*keepClear_).bounds();
    if (Rect::around(spot, size).overlaps(clear)) {
      const float below = clear.min.y - kMargin - size.y / 2, above = clear.max.y + kMargin + size.y / 2;
      if (below >= -room.y)
        spot.y = below;
      else if (above <= room.y)
        spot.y = above;
    }
  }
  ui::setScreenPosition(*bubble, spot);
}

} // namespace rivet
