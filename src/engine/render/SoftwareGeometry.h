#pragma once

#include "engine/render/Batcher.h"

#include <optional>
#include <vector>

namespace rivet {

/// Triangles as SDL's own software renderer can draw them. It maps a texture with 32-bit sums of a texel coordinate
/// times the triangle's doubled area, so a triangle that covers much of a large window, cut from far into a large
/// texture, overflows them: the texels come from outside the texture and the process dies. And it leaves a column
/// of pixels out between two triangles that share an edge between pixel centres. So large triangles are cut into
/// pieces, with their colours and texture coordinates interpolated, and every corner goes to a whole pixel.
struct SoftwareGeometry {
  std::vector<Vertex> vertices;
  std::vector<int> indices;

  /// `textureSize` is that of the texture drawn, or nothing for plain colours.
  static SoftwareGeometry from(std::span<const Vertex> vertices, std::span<const int> indices,
                               std::optional<IVec2> textureSize);

  /// Whether the renderer's sums hold for this triangle.
  static bool fits(const Vertex& a, const Vertex& b, const Vertex& c, std::optional<IVec2> textureSize);
};

} // namespace rivet
