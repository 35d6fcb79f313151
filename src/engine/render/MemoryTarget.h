#pragma once

#include "engine/render/RenderTarget.h"

namespace rivet {

/// Draws into a Bitmap by a graphics card's rules. SDL's own software renderer does not filter and rounds to whole
/// texels, so its pictures would not be what a player sees.
class MemoryTarget : public RenderTarget {
public:
  explicit MemoryTarget(IVec2 size) : bitmap(size) {}

  Bitmap bitmap;

  IVec2 size() const override { return bitmap.size; }
  void clear(Color color) override;
  void draw(const Batch& batch) override;

private:
  void drawTriangle(const Batch& batch, const Vertex& a, const Vertex& b, const Vertex& c);
};

} // namespace rivet
