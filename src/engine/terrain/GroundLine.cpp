/*
 * Answers height and bounds queries by binary search over points that the constructor has checked
 * to ascend strictly in x.
 */
#include "engine/terrain/GroundLine.h"

#include <stdexcept>

namespace rivet {

GroundLine::GroundLine(std::vector<Vec2> points) : points_(std::move(points)) {
  const auto turnsBack = [](Vec2 left, Vec2 right) { return right.x <= left.x; };
  if (points_.size() < 2 || std::ranges::adjacent_find(points_, turnsBack) != points_.end())
    throw std::invalid_argument("a ground line needs two or more points from left to right");
}

std::vector<Vec2>::const_iterator GroundLine::firstRightOf(float x) const {
  return std::ranges::upper_bound(points_, x, {}, [](Vec2 point) { return point.x; });
}

float GroundLine::heightAt(float x) const {
  // Clamped so that there is a point on either hand: with points at 0, 10 and 20, an x of 25 finds
  // the end and falls back to the segment from 10 to 20.
  const auto right = std::clamp(firstRightOf(x), points_.begin() + 1, points_.end() - 1);
  const auto left = right - 1;
  return std::lerp(left->y, right->y, inverseLerp(left->x, right->x, x));
}

Rect GroundLine::boundsBetween(float fromX, float toX) const {
  Rect box = Rect::around(pointAt(fromX), {}).united(Rect::around(pointAt(toX), {}));
  // Straight segments peak or dip only at their ends, so the points in between complete the box.
  for (auto point = firstRightOf(fromX); point != points_.end() && point->x < toX; ++point)
    box = box.united({*point, *point});
  return box;
}

} // namespace rivet
