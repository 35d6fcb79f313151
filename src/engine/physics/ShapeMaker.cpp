/*
 * Maps outlines from a collider's frame into its body's and hands the resulting Box2D shapes to a
 * callback. The points of polygons and lines first go through mapDistinct, which drops those too
 * close to the last one kept. A polygon is then wound counter-clockwise and passed on whole if it
 * is convex and has few enough corners, or else cut into triangles. ShapeFrame::between supplies
 * the mapping by climbing from the collider's object to the body's.
 */
#include "engine/physics/ShapeMaker.h"

#include "engine/core/Object.h"
#include "engine/physics/Native.h"

namespace rivet {
namespace {

constexpr float kSmallestLength = 2 * b2_linearSlop;

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
bool turnsLeft(Vec2 a, Vec2 b, Vec2 c) { return cross(b - a, c - b) >= 0; }

/// Positive when the corners run counter-clockwise.
float area(std::span<const Vec2> corners) {
  float twice = 0;
  for (std::size_t i = 2; i < corners.size(); ++i)
    twice += cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
  return twice / 2;
}

std::array<Vec2, 3> cornerAt(std::span<const Vec2> corners, std::size_t i) {
  const std::size_t count = corners.size();
  return {corners[(i + count - 1) % count], corners[i], corners[(i + 1) % count]};
}

bool isConvex(std::span<const Vec2> corners) {
  for (std::size_t i = 0; i < corners.size(); ++i)
    if (const auto [a, b, c] = cornerAt(corners, i); !turnsLeft(a, b, c))
      return false;
  return true;
}

/// Whether the corner's triangle can be cut off the outline.
bool isEar(std::span<const Vec2> corners, std::size_t i) {
  const auto [a, b, c] = cornerAt(corners, i);
  for (Vec2 p : corners)
    if (p != a && p != b && p != c && turnsLeft(a, b, p) && turnsLeft(b, c, p) && turnsLeft(c, a, p))
      return false;
  return turnsLeft(a, b, c);
}

std::vector<b2Vec2> toNative(std::span<const Vec2> points) {
  std::vector<b2Vec2> converted;
  for (Vec2 point : points)
    converted.push_back(rivet::toNative(point));
  return converted;
}

} // namespace

ShapeFrame ShapeFrame::between(const Object& collider, const Object& body) {
  ShapeFrame frame;
  // The body must be the collider's own object or an ancestor. Its position and angle are left to
  // Box2D and only its scale is worked in: an origin of (1, 0) under a body scaled by 2 becomes
  // (2, 0).
  for (const Object* object = &collider; object != &body; object = object->parent()) {
    const auto turn = [object](Vec2 v) { return rotated(v * object->localScale(), object->localAngle()); };
    frame = {object->localPosition() + turn(frame.origin), turn(frame.xAxis), turn(frame.yAxis)};
  }
  const Vec2 scale = body.pose().scale;
  return {frame.origin * scale, frame.xAxis * scale, frame.yAxis * scale};
}

void ShapeMaker::circle(Vec2 centre, float radius) {
  b2CircleShape shape;
  shape.m_p = toNative(frame_.map(centre));
  // A circle has to stay a circle, so the longer axis decides: radius 2 under scales 1 and 3 gives
  // 6.
  shape.m_radius = radius * std::max(glm::length(frame_.xAxis), glm::length(frame_.yAxis));
  if (shape.m_radius > kSmallestLength)
    add_(shape);
}

void ShapeMaker::polygon(std::span<const Vec2> corners) {
  std::vector<Vec2> outline = mapDistinct(corners);
  if (outline.size() > 1 && glm::distance(outline.front(), outline.back()) <= kSmallestLength)
    outline.pop_back();
  // The convexity and ear tests take counter-clockwise corners for granted, and a mirroring frame
  // turns the order round.
  if (area(outline) < 0)
    std::ranges::reverse(outline);
  if (outline.size() <= b2_maxPolygonVertices && isConvex(outline))
    addConvex(outline);
  else
    addTriangles(std::move(outline));
}

void ShapeMaker::line(std::span<const Vec2> points, std::optional<Vec2> before, std::optional<Vec2> after) {
  std::vector<Vec2> path = mapDistinct(points);
  if (path.size() < 2)
    return;
  // Without a neighbour the end is carried straight on: a path from (0, 0) to (1, 0) gets (-1, 0)
  // and (2, 0).
  Vec2 first = before ? frame_.map(*before) : 2.0f * path[0] - path[1];
  Vec2 last = after ? frame_.map(*after) : 2.0f * path.back() - path[path.size() - 2];
  // A chain is solid on its right-hand side.
  if (cross(frame_.xAxis, frame_.yAxis) > 0) {
    // Reversing makes the left side of the points as given the solid one; a mirroring frame has
    // already swapped the sides.
    std::ranges::reverse(path);
    std::swap(first, last);
  }
  b2ChainShape shape;
  shape.CreateChain(toNative(path).data(), int32(path.size()), toNative(first), toNative(last));
  add_(shape);
}

std::vector<Vec2> ShapeMaker::mapDistinct(std::span<const Vec2> points) const {
  std::vector<Vec2> mapped;
  for (Vec2 point : points)
    if (const Vec2 next = frame_.map(point); mapped.empty() || glm::distance(mapped.back(), next) > kSmallestLength)
      mapped.push_back(next);
  return mapped;
}

void ShapeMaker::addConvex(std::span<const Vec2> corners) {
  if (area(corners) < kSmallestLength * kSmallestLength)
    return;
  b2PolygonShape shape;
  shape.Set(toNative(corners).data(), int32(corners.size()));
  add_(shape);
}

void ShapeMaker::addTriangles(std::vector<Vec2> corners) {
  for (std::size_t i = 0; corners.size() >= 3 && i < corners.size();) {
    if (isEar(corners, i)) {
      addConvex(cornerAt(corners, i));
      // The search starts over from the first corner, since a cut can turn earlier corners into
      // ears. Six corners take four cuts at most, and a pass without an ear ends the loop.
      corners.erase(corners.begin() + std::ptrdiff_t(std::exchange(i, 0)));
    } else {
      ++i;
    }
  }
}

} // namespace rivet
