#pragma once

#include "engine/core/Math.h"

#include <functional>
#include <optional>
#include <span>

class b2Shape;

namespace rivet {

class Object;

/// Maps a collider's points into the unscaled frame of the body that carries it.
struct ShapeFrame {
  Vec2 origin{};
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};

  /// Worked out from local placements alone, so that it stays the same, bit for bit, wherever the body goes.
  static ShapeFrame between(const Object& collider, const Object& body);

  Vec2 map(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
  bool operator==(const ShapeFrame&) const = default;
};

/// Turns outlines into shapes that Box2D accepts. What is too small to simulate is left out.
class ShapeMaker {
public:
  ShapeMaker(const ShapeFrame& frame, std::function<void(const b2Shape&)> add) : frame_(frame), add_(std::move(add)) {}

  void circle(Vec2 centre, float radius);
  void polygon(std::span<const Vec2> corners);
  void line(std::span<const Vec2> points, std::optional<Vec2> before, std::optional<Vec2> after);

private:
  std::vector<Vec2> mapDistinct(std::span<const Vec2> points) const;
  void addConvex(std::span<const Vec2> corners);
  void addTriangles(std::vector<Vec2> corners);

  ShapeFrame frame_;
  std::function<void(const b2Shape&)> add_;
};

} // namespace rivet
