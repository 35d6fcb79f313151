#include "engine/ui/Widget.h"

namespace rivet::ui {

Rect Spot::bounds() const {
  const Vec2 scaled = glm::abs(size * pose.scale);
  return Rect::around(pose.position, glm::abs(pose.right) * scaled.x + glm::abs(pose.up()) * scaled.y);
}

bool Spot::contains(Vec2 point, float margin) const {
  const bool collapsed = pose.scale.x == 0 || pose.scale.y == 0;
  return !collapsed && clip.contains(point) && Rect::around({}, size + 2 * margin).contains(pose.toLocal(point));
}

void Group::modify(Spot& spot) const {
  spot.tint.a *= clamp01(alpha);
  spot.takesInput = spot.takesInput && takesInput && alpha > 0;
}

void Mask::modify(Spot& spot) const { spot.clip = spot.clip.intersected(spot.bounds()); }

} // namespace rivet::ui
