#pragma once

#include "engine/render/Renderer.h"
#include "engine/terrain/Terrain.h"

namespace rivet {

/// Paints the earth under a stretch of ground, in world coordinates, down to wherever the view ends.
class GroundFill : public Renderer {
public:
  GroundFill(const GroundLine& line, std::span<const Vec2> stretch, const TerrainLook& look);

  Rect bounds() const override { return bounds_; }
  void draw(Batcher& batcher, const View& view) const override;

private:
  struct Column {
    Vec2 top;
    /// The height from which the tint deepens: the surface evened out, so that a cliff casts no streak.
    float level;
  };

  /// The part, between two columns, of the pattern's copy whose lower left corner is `tile`.
  void drawCell(Batcher& batcher, const View& view, const Column& left, const Column& right, Vec2 tile) const;

  TerrainLook look_;
  std::vector<Column> columns_;
  Rect bounds_;
};

} // namespace rivet
