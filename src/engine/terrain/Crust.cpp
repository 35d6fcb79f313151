/*
 * Lays the strip of a sprite along a ground line as a mesh of short quads that bend with it.
 * Places are given as distances along the line; mesh cuts a stretch at such distances, takes a rib
 * across the strip at each cut and joins neighbouring ribs.
 */
#include "engine/terrain/Crust.h"

#include "engine/render/Sprite.h"

namespace rivet {
namespace {

/// Quads this short bend without showing their corners.
constexpr float kQuadLength = 0.5f;

} // namespace

Crust::Crust(const GroundLine& line) : points_(line.points()), distances_{0} {
  for (std::size_t i = 1; i < points_.size(); ++i)
    distances_.push_back(distances_.back() + glm::distance(points_[i - 1], points_[i]));
}

Vec2 Crust::pointAt(float distance) const {
  // Leaving out the first and last entries keeps i on a real segment for distances beyond either
  // end. The line needs at least two points.
  const auto next = std::upper_bound(distances_.begin() + 1, distances_.end() - 1, distance);
  const auto i = std::size_t(next - distances_.begin());
  return lerpClamped(points_[i - 1], points_[i], inverseLerp(distances_[i - 1], distances_[i], distance));
}

Vec2 Crust::normalAt(float distance, float reach) const {
  const Vec2 along = normalizedOrZero(pointAt(distance + reach) - pointAt(distance - reach));
  return {-along.y, along.x};
}

/// The deeper an edge lies, the longer the stretch whose normal it follows: so it does not fold over at a corner.
Crust::Rib Crust::ribAt(float distance, const Rect& strip) const {
  const auto edge = [&](float height) { return normalAt(distance, std::abs(height) * 1.5f) * height; };
  const Vec2 surface = pointAt(distance);
  return {surface + edge(strip.max.y), surface, surface + edge(strip.min.y)};
}

Mesh Crust::mesh(std::size_t first, std::size_t last, const Sprite& sprite) const {
  const Rect strip = sprite.visibleArea();
  const float repeat = strip.size().x;
  // Divides a repeat evenly, so that cuts fall on its seams: 1.8 takes 4 steps of 0.45.
  const float step = repeat / std::ceil(repeat / kQuadLength);
  std::vector<float> cuts(distances_.begin() + std::ptrdiff_t(first), distances_.begin() + std::ptrdiff_t(last) + 1);
  // Steps count from the start of the line, not of the stretch, so the pattern runs on between
  // adjoining meshes.
  for (float n = std::ceil(distances_[first] / step); n * step < distances_[last]; ++n)
    cuts.push_back(n * step);
  std::ranges::sort(cuts);

  const float rows[] = {1, -strip.min.y / strip.size().y, 0};
  Mesh mesh;
  Rib left = ribAt(cuts.front(), strip);
  for (std::size_t i = 1; i < cuts.size(); ++i) {
    const Rib right = ribAt(cuts[i], strip);
    // The middle picks the copy, since an end may lie on a seam: with a repeat of 2, cuts at 3.5
    // and 4 run from 0.75 to 1, not to 0.
    const float copy = std::floor((cuts[i - 1] + cuts[i]) / 2 / repeat);
    const float from = cuts[i - 1] / repeat - copy;
    const float to = cuts[i] / repeat - copy;
    for (const int row : {0, 1})
      mesh.addQuad({left[row], {from, rows[row]}}, {right[row], {to, rows[row]}}, {right[row + 1], {to, rows[row + 1]}},
                   {left[row + 1], {from, rows[row + 1]}});
    left = right;
  }
  return mesh;
}

} // namespace rivet
