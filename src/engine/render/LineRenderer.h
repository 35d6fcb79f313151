#pragma once

#include "engine/render/Renderer.h"

namespace rivet {

struct Sprite;

/// A ribbon through points.
class LineRenderer : public Renderer {
public:
  std::vector<Vec2> points;
  /// Whether the points are in the world, or in the object's coordinates.
  bool inWorld = false;
  float width = 0.1f;
  /// Stretched over each segment; null for plain colour.
  const Sprite* sprite = nullptr;

  Rect bounds() const override;
  void draw(Batcher& batcher, const View& view) const override;
};

} // namespace rivet
