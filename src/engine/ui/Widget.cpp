/*
 * Computes an object's upright bounds, hit test and drawing placement from its Spot, and lets
 * Group and Mask narrow that Spot.
 */
#include "engine/ui/Widget.h"

#include "engine/render/Batcher.h"
#include "engine/ui/Canvas.h"

namespace rivet::ui {

Rect Spot::bounds() const {
  const Vec2 scaled = glm::abs(size * pose.scale);
  // A 100 x 20 rectangle on a quarter turn gives 20 x 100.
  return Rect::around(pose.position, glm::abs(pose.right) * scaled.x + glm::abs(pose.up()) * scaled.y);
}

bool Spot::contains(Vec2 point, float margin) const {
  // A scale of 0 has no inverse to bring the point into local units with.
  const bool collapsed = pose.scale.x == 0 || pose.scale.y == 0;
  return !collapsed && clip.contains(point) && Rect::around({}, size + 2 * margin).contains(pose.toLocal(point));
}

Placement Spot::placement() const {
  const Vec2 unit = Vec2{1, -1} * pixelsPerUnit();
  return {toPixel(pose.position), pose.right * pose.scale.x * unit, pose.up() * pose.scale.y * unit};
}

void Group::modify(Spot& spot) const {
  spot.tint.a *= clamp01(alpha);
  // Input can only be taken away here, so a Group cannot unlock itself inside a locked one.
  spot.takesInput = spot.takesInput && takesInput && alpha > 0;
}

void Mask::modify(Spot& spot) const { spot.clip = spot.clip.intersected(spot.bounds()); }

} // namespace rivet::ui
