#pragma once

#include "engine/terrain/GroundLine.h"

#include <functional>

namespace rivet {

/// Draws ground from left to right. Every stroke is relative to where the last one ended.
class GroundPen {
public:
  /// No stroke may be narrower.
  static constexpr float kShortestStep = 0.2f;

  explicit GroundPen(Vec2 start) : points_{start}, highest_(start.y) {}

  Vec2 position() const { return points_.back(); }
  float highest() const { return highest_; }

  void line(Vec2 by);
  /// `height` maps 0..1 along the stroke to a height, and 0 to 0.
  void curve(float length, const std::function<float(float)>& height);
  /// Smoothly through points that begin with (0, 0). It is level at each crest and trough, and overshoots none.
  void spline(std::span<const Vec2> through);

  /// What was drawn, with the sharp corners blunted.
  GroundLine finish() const;

private:
  void stroke(float length, float step, const std::function<float(float)>& height);

  std::vector<Vec2> points_;
  float highest_;
};

} // namespace rivet
