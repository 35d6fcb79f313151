/*
 * Draws a laid-out text in up to three passes over the same glyphs: shadow, outline and face, each
 * on top of the one before. `drawText` works out the colours and the scale, `stampFor` picks the
 * glyph size and the mapping to pixels, and a `Stamp` fetches each glyph from the cache and
 * batches its quad. Positions are reckoned in texels until the placement maps them.
 */
#include "engine/text/TextDrawing.h"

#include "engine/core/World.h"
#include "engine/render/Batcher.h"
#include "engine/text/GlyphCache.h"

namespace rivet {
namespace {

constexpr float kLargestGlyph = 256;
constexpr float kSmallestScalable = 12;
constexpr float kLargestScalable = 160;
constexpr float kSizesPerDoubling = 2;
/// A shadow without an outline is a soft one.
constexpr float kPlainShadowAlpha = 0.7f;

float scalableSize(float pixels) {
  // Rounds up to the next half doubling: 50 becomes 64, 100 becomes 128, and 200, which would
  // become 256, is held at 160.
  const float size = std::exp2(std::ceil(std::log2(pixels) * kSizesPerDoubling) / kSizesPerDoubling);
  return std::clamp(size, kSmallestScalable, kLargestScalable);
}

/// Draws the same glyphs several times over: as shadow, outline and face.
struct Stamp {
  Batcher& batcher;
  const TextLayout& layout;
  /// Maps texels, y up, to pixels.
  Placement placement;
  float texelsPerUnit;
  int size;
  bool snaps;

  void operator()(float outline, float drop, Color color) const {
    GlyphCache& cache = service<GlyphCache>();
    for (const auto& [character, pen] : layout.glyphs) {
      const GlyphCache::Glyph& glyph = cache.find(character, size, outline * float(size));
      if (!glyph.page)
        continue;
      // The pen and the drop are rounded apart, so that a sharp shadow falls by the same whole
      // number of pixels under every glyph. The glyph's offset has y down and is flipped.
      const Vec2 corner = snapped(pen * texelsPerUnit) - snapped({0, drop * float(size)}) + glyph.offset * Vec2{1, -1};
      const Vec2 extent = glyph.texels.size();
      batcher.texture(*glyph.page, glyph.texels, {corner - Vec2{0, extent.y}, corner + Vec2{extent.x, 0}}, placement,
                      color);
    }
  }

  Vec2 snapped(Vec2 point) const { return snaps ? glm::round(point) : point; }
};

Stamp stampFor(Batcher& batcher, const TextLayout& layout, const Placement& placement, float scale,
               Lettering lettering) {
  const float pixels = layout.size * scale;
  if (lettering == Lettering::Sharp && pixels <= kLargestGlyph)
    return {batcher, layout, {glm::round(placement.origin)}, scale, int(std::lround(pixels)), true};
  const int size = int(scalableSize(pixels));
  const float texelsPerUnit = float(size) / layout.size;
  // Corners come in texels, so the axes are scaled to match. With a layout size of 20 and a scale
  // of 2, 40 pixels take glyphs of size 45, hence 2.25 texels per unit and axes 2 / 2.25 long.
  const Placement stretched{placement.origin, placement.xAxis / texelsPerUnit, placement.yAxis / texelsPerUnit};
  return {batcher, layout, stretched, texelsPerUnit, size, false};
}

} // namespace

void drawText(Batcher& batcher, const TextLayout& layout, const TextStyle& style, const Placement& placement,
              Color tint, Lettering lettering) {
  const float scale = std::max(glm::length(placement.xAxis), glm::length(placement.yAxis));
  const Color face = style.color * tint;
  // Past this point the layout's size is above zero, which `stampFor` needs because it divides by
  // it.
  if (layout.size * scale < 1 || face.a <= 0)
    return;
  const Stamp stamp = stampFor(batcher, layout, placement, scale, lettering);
  // The outline lies under the face, so it has to fade sooner or fading text would turn dark.
  const float edgeAlpha = style.outlineColor.a * clamp01(face.a) * clamp01(face.a);
  if (style.shadow > 0)
    stamp(style.outline, style.shadow,
          style.outlineColor.withAlpha(style.outline > 0 ? edgeAlpha : edgeAlpha * kPlainShadowAlpha));
  if (style.outline > 0)
    stamp(style.outline, 0, style.outlineColor.withAlpha(edgeAlpha));
  stamp(0, 0, face);
}

} // namespace rivet
