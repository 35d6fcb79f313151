#pragma once

#include "engine/render/Batcher.h"
#include "engine/render/Sprite.h"

namespace rivet {

/// Draws the strip between `outline`'s ribs, at even steps across a sprite's visible part. `vertexAt` is given
/// places 0..1 of that part, y down, and supplies their position and colour.
template <class VertexAt>
void drawOutline(Batcher& batcher, const Sprite& sprite, std::span<const Sprite::Rib> outline,
                 const VertexAt& vertexAt) {
  const Rect uv = sprite.uv();
  const int ribs = int(outline.size());
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  vertices.reserve(2 * ribs);
  indices.reserve(6 * ribs);
  for (int rib = 0; rib < ribs; ++rib) {
    for (const float y : {outline[rib].top, outline[rib].bottom}) {
      const Vec2 share{float(rib) / float(ribs - 1), y};
      vertices.emplace_back(vertexAt(share)).uv = uv.min + uv.size() * share;
    }
    if (const int top = 2 * rib; rib > 0)
      indices.insert(indices.end(), {top - 2, top, top + 1, top - 2, top + 1, top - 1});
  }
  batcher.triangles(&sprite.texture(), vertices, indices);
}

/// The same along the sprite's own outline.
template <class VertexAt> void drawOutline(Batcher& batcher, const Sprite& sprite, const VertexAt& vertexAt) {
  drawOutline(batcher, sprite, sprite.outline, vertexAt);
}

} // namespace rivet
