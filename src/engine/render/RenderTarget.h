#pragma once

#include "engine/render/Batcher.h"

namespace rivet {

/// What a Batcher draws on: a window, or a picture in memory.
class RenderTarget {
public:
  struct Batch {
    const Texture* texture;
    Blend blend;
    /// Whole pixels, within the target.
    Rect clip;
    std::span<const Vertex> vertices;
    std::span<const int> indices;
  };

  virtual ~RenderTarget() = default;

  /// In pixels.
  virtual IVec2 size() const = 0;
  virtual void clear(Color color) = 0;
  /// Starts a picture that will paint every pixel, in place of a clear.
  virtual void beginCovered() {}
  virtual void draw(const Batch& batch) = 0;
};

} // namespace rivet
