/*
 * Turns a list of points into a ribbon of quads, one for each pair of neighbours, placed by the
 * camera's view alone or through the object's pose as well.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace rivet {

Rect LineRenderer::bounds() const {
  if (points.empty())
    return Rect::around(object().position(), {});
  Rect box = Rect::around(points.front(), {});
  for (const Vec2 point : points)
    box = box.united(Rect::around(point, Vec2(width)));
  return inWorld ? box : toWorld(box);
}

void LineRenderer::draw(Batcher& batcher, const View& view) const {
  const Placement placement = inWorld ? view.toPixels : view.place(object().pose());
  const Texture* texture = sprite ? &sprite->texture() : nullptr;
  const Rect uv = sprite ? sprite->uv() : Rect{};
  const Pixel tint = Pixel::from(color);
  // Both segments at a point share its sideways step, so the ribbon bends without a gap.
  const auto sideways = [this](std::size_t i) {
    // Runs from the point before to the point after, or along the one segment at either end. For
    // (0,0), (1,0), (1,1) the middle direction is the diagonal, about (0.71, 0.71).
    const Vec2 along = normalizedOrZero(points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0]);
    return Vec2{-along.y, along.x} * (width / 2);
  };
  // Starting at 1 means that fewer than two points draw nothing, and that the step is not asked
  // for on an empty list.
  for (std::size_t i = 1; i < points.size(); ++i)
    batcher.quad(texture, {{{placement(points[i - 1] - sideways(i - 1)), tint, {uv.min.x, uv.max.y}},
                            {placement(points[i] - sideways(i)), tint, uv.max},
                            {placement(points[i] + sideways(i)), tint, {uv.max.x, uv.min.y}},
                            {placement(points[i - 1] + sideways(i - 1)), tint, uv.min}}});
}

} // namespace rivet
