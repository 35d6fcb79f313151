/*
 * Turns strokes into a row of ground points. Lines and curves are both sampled by `stroke`, and a
 * spline becomes one curve for each pair of its points. `finish` rounds the corners in a copy, so
 * the pen itself stays as it was drawn.
 */
#include "race/track/GroundPen.h"

namespace rivet {
namespace {

constexpr float kLineStep = 4;
constexpr float kCurveStep = 1;
/// A corner that turns by more degrees than this is replaced by a bend that starts so far before it.
constexpr float kSharpTurn = 20;
constexpr float kBendReach = 0.7f;
constexpr int kBendSegments = 4;

float slopeBetween(Vec2 from, Vec2 to) { return (to.y - from.y) / (to.x - from.x); }

/// The harmonic mean of the slopes to both sides, which keeps a cubic from overshooting. Level at the ends.
float splineSlope(std::span<const Vec2> points, std::size_t i) {
  if (i == 0 || i + 1 == points.size())
    return 0;
  const float before = slopeBetween(points[i - 1], points[i]);
  const float after = slopeBetween(points[i], points[i + 1]);
  // Slopes 1 and 3 give 1.5. Opposite signs or a level side give 0, which also avoids a division
  // by zero.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

} // namespace

void GroundPen::stroke(float length, float step, const std::function<float(float)>& height) {
  // Copied first, because position() moves with each point added.
  const Vec2 from = position();
  // Rounded up, so that the last sample falls exactly on the end: length 10 with step 4 gives 3
  // samples, 3.33 apart.
  const float count = std::ceil(length / step);
  for (float i = 1; i <= count; ++i) {
    points_.push_back(from + Vec2{length * i / count, height(i / count)});
    highest_ = std::max(highest_, position().y);
  }
}

void GroundPen::line(Vec2 by) {
  stroke(by.x, kLineStep, [by](float t) { return by.y * t; });
}

void GroundPen::curve(float length, const std::function<float(float)>& height) { stroke(length, kCurveStep, height); }

void GroundPen::spline(std::span<const Vec2> through) {
  for (std::size_t i = 1; i < through.size(); ++i) {
    const Vec2 by = through[i] - through[i - 1];
    const float leaving = splineSlope(through, i - 1) * by.x;
    const float arriving = splineSlope(through, i) * by.x;
    // A cubic Hermite curve. The slopes were multiplied by the width because t runs from 0 to 1.
    curve(by.x, [=](float t) { return by.y * t * t * (3 - 2 * t) + (leaving * (1 - t) - arriving * t) * t * (1 - t); });
  }
}

GroundLine GroundPen::finish() const {
  std::vector<Vec2> blunted{points_.front()};
  for (std::size_t i = 1; i + 1 < points_.size(); ++i) {
    const Vec2 corner = points_[i];
    const Vec2 in = corner - points_[i - 1];
    const Vec2 out = points_[i + 1] - corner;
    if (std::abs(angleOf(out) - angleOf(in)) <= kSharpTurn) {
      blunted.push_back(corner);
      continue;
    }
    // At most 0.45 of a side, so that the bends at its two ends cannot meet.
    const auto reach = [](Vec2 side) { return side * std::min(kBendReach / glm::length(side), 0.45f); };
    for (int step = 0; step <= kBendSegments; ++step) {
      const float t = float(step) / kBendSegments;
      // A quadratic Bézier curve with the corner as its control point, from reach(in) before it to
      // reach(out) after it.
      blunted.push_back(corner - reach(in) * (1 - t) * (1 - t) + reach(out) * t * t);
    }
  }
  blunted.push_back(points_.back());
  return GroundLine(std::move(blunted));
}

} // namespace rivet
