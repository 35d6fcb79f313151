#pragma once

#include "engine/core/Math.h"

#include <span>
#include <vector>

namespace rivet {

/// The surface of hilly ground: points from left to right, joined by straight lines. It has no overhangs, so there
/// is one height for each x. Beyond its ends it counts as level.
class GroundLine {
public:
  /// At least two points, each to the right of the one before.
  explicit GroundLine(std::vector<Vec2> points);

  const std::vector<Vec2>& points() const { return points_; }
  float minX() const { return points_.front().x; }
  float maxX() const { return points_.back().x; }

  float heightAt(float x) const;
  Vec2 pointAt(float x) const { return {x, heightAt(x)}; }
  /// The slope, in degrees, of something that rests on the ground at both `fromX` and `toX`.
  float angleBetween(float fromX, float toX) const { return angleOf(pointAt(toX) - pointAt(fromX)); }
  /// The box round the surface between them.
  Rect boundsBetween(float fromX, float toX) const;

private:
  std::vector<Vec2>::const_iterator firstRightOf(float x) const;

  std::vector<Vec2> points_;
};

} // namespace rivet
