#pragma once

#include "engine/core/Handle.h"
#include "engine/render/Texture.h"

#include <deque>
#include <unordered_map>

namespace rivet {

/// White glyphs, packed into textures as they are first drawn. A service.
class GlyphCache : public Tracked {
public:
  struct Glyph {
    /// Null when there is nothing to draw.
    const Texture* page = nullptr;
    Rect texels;
    /// From the pen to the top left corner, y down.
    Vec2 offset{};
  };

  GlyphCache();

  /// Sizes are pixels. The result is valid until the next frame.
  const Glyph& find(char32_t character, int size, float outline);

private:
  Glyph add(char32_t character, int size, float outline);
  IVec2 allocate(IVec2 size);
  void forgetIfLarge();

  std::unordered_map<std::uint64_t, Glyph> glyphs_;
  std::deque<Texture> pages_;
  IVec2 cursor_{};
  int shelfHeight_ = 0;
};

} // namespace rivet
