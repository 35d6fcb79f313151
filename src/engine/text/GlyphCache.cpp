/*
 * Looks glyphs up by character, size and outline, and has a missing one rasterised, given a clear
 * margin and copied into a page. Pages fill in shelves from the top, and only the last one takes
 * new glyphs. The cached glyphs point into the pages, so `forgetIfLarge` drops both together.
 */
#include "engine/text/GlyphCache.h"

#include "engine/core/World.h"
#include "engine/text/Font.h"

#include <utility>

namespace rivet {
namespace {

constexpr int kPageSize = 1024;
/// Resizing the window leaves glyphs of many sizes behind. Past this they are all dropped and made afresh.
constexpr std::size_t kMostPages = 8;
constexpr float kOutlineSteps = 4;
/// Clear texels round each glyph, so that its edge stays smooth when it is scaled.
constexpr int kMargin = 1;
constexpr Pixel kClearWhite{255, 255, 255, 0};

} // namespace

GlyphCache::GlyphCache() { world().system(System::Glyphs).add(this, &GlyphCache::forgetIfLarge); }

const GlyphCache::Glyph& GlyphCache::find(char32_t character, int size, float outline) {
  // Outlines are rounded to quarter pixels, and the glyph is made with the rounded width so that
  // it fits its key: 1.3 gives 5 steps, which is 1.25.
  const auto steps = std::uint64_t(std::lround(outline * kOutlineSteps));
  const std::uint64_t key = steps << 48 | std::uint64_t(size) << 32 | character;
  if (const auto known = glyphs_.find(key); known != glyphs_.end())
    return known->second;
  return glyphs_[key] = add(character, size, float(steps) / kOutlineSteps);
}

GlyphCache::Glyph GlyphCache::add(char32_t character, int size, float outline) {
  const GlyphShape shape = service<Font>().rasterise(character, size, outline);
  if (shape.coverage.empty())
    return {};
  Bitmap bitmap(shape.size + 2 * kMargin, kClearWhite);
  for (int y = 0; y < shape.size.y; ++y)
    for (int x = 0; x < shape.size.x; ++x)
      bitmap.at(x + kMargin, y + kMargin).a = shape.coverage[y * shape.size.x + x];
  // This has to come before `pages_.back()` is used, since it may start a page.
  const IVec2 corner = allocate(bitmap.size);
  pages_.back().update(bitmap, corner);
  return {&pages_.back(), {Vec2(corner), Vec2(corner + bitmap.size)}, Vec2(shape.offset - kMargin)};
}

IVec2 GlyphCache::allocate(IVec2 size) {
  // The next shelf starts below the tallest glyph of this one. Moving down comes before the test
  // for a full page, as it may itself run off the bottom.
  if (cursor_.x + size.x > kPageSize)
    cursor_ = {0, cursor_.y + std::exchange(shelfHeight_, 0)};
  if (pages_.empty() || cursor_.y + size.y > kPageSize) {
    pages_.emplace_back(Bitmap({kPageSize, kPageSize}, kClearWhite));
    cursor_ = {};
    shelfHeight_ = 0;
  }
  shelfHeight_ = std::max(shelfHeight_, size.y);
  return {std::exchange(cursor_.x, cursor_.x + size.x), cursor_.y};
}

void GlyphCache::forgetIfLarge() {
  if (pages_.size() <= kMostPages)
    return;
  glyphs_.clear();
  // The cursor can stay as it is: the next `allocate` finds no page and starts over.
  pages_.clear();
}

} // namespace rivet
