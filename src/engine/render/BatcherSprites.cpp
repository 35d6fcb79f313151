/*
 * Draws sprites by turning each request into textured pieces for the batcher. Sprites are stored
 * trimmed, so every request is given in shares of the whole picture, y up, then cut to the part
 * that has texels and mapped to the page. Whole, partial, sliced and tiled drawing meet in
 * `drawShare`, while fans and outlines build their own vertices.
 */
#include "engine/render/Batcher.h"

#include "engine/render/Outline.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace rivet {
namespace {

// Also false for a rectangle turned inside out, with its maximum below its minimum.
bool hasArea(const Rect& rect) { return rect.max.x > rect.min.x && rect.max.y > rect.min.y; }

Vec2 pointOf(const Rect& rect, Vec2 share) { return rect.min + rect.size() * share; }

/// Where on its page a point (0..1, y up) of a sprite's whole picture would lie.
Vec2 pageTexel(const Sprite& sprite, Vec2 share) {
  // The trimmed part's top left corner must land on `source.min`. With 100 by 100 texels,
  // `trimmed.min` (10, 20) and `source.min` (200, 300), the share (0.1, 0.8) gives (10, 20), and
  // so (200, 300) on the page.
  return sprite.source.min - sprite.trimmed.min + Vec2{share.x, 1 - share.y} * sprite.texels;
}

/// The visible part, as 0..1 of the whole picture, y up.
Rect visibleShare(const Sprite& sprite) {
  const Vec2 min = sprite.trimmed.min / sprite.texels;
  const Vec2 max = sprite.trimmed.max / sprite.texels;
  // The flip swaps the ends: trimmed from (10, 20) to (90, 60) in 100 by 100 texels gives (0.1,
  // 0.4) to (0.9, 0.8).
  return {{min.x, 1 - max.y}, {max.x, 1 - min.y}};
}

/// Stretches `part` (0..1, y up, all of it visible) of a sprite over `area`.
void drawShare(Batcher& batcher, const Sprite& sprite, const Rect& part, const Rect& area, const Placement& placement,
               Color color) {
  const Rect texels{pageTexel(sprite, {part.min.x, part.max.y}), pageTexel(sprite, {part.max.x, part.min.y})};
  batcher.texture(sprite.texture(), texels, area, placement, color);
}

/// What is left of a triangle or other convex shape within a rectangle.
std::vector<Vec2> clipped(std::vector<Vec2> shape, const Rect& rect) {
  // Cuts the shape by one side at a time, first the two minimum sides and then the two maximum
  // ones. Each pass works on what the last one left, and an empty shape stays empty.
  for (int side = 0; side < 4; ++side) {
    const int axis = side % 2;
    const auto depth = [&](Vec2 p) { return side < 2 ? p[axis] - rect.min[axis] : rect.max[axis] - p[axis]; };
    std::vector<Vec2> inside;
    for (std::size_t i = 0; i < shape.size(); ++i) {
      const Vec2 from = shape[i];
      const Vec2 to = shape[(i + 1) % shape.size()];
      if (depth(from) >= 0)
        inside.push_back(from);
      // The edge crosses the side, so a new corner goes where the depth is zero. Depths of -1 and
      // 3 put it at -1 / (-1 - 3) = 0.25 of the way. One depth is negative and the other is not,
      // so the divisor cannot be zero.
      if ((depth(from) < 0) != (depth(to) < 0))
        inside.push_back(from + (to - from) * (depth(from) / (depth(from) - depth(to))));
    }
    shape = std::move(inside);
  }
  return shape;
}

} // namespace

void Batcher::sprite(const Sprite& sprite, const Rect& area, const Placement& placement, Color color) {
  spritePart(sprite, area, {{0, 0}, {1, 1}}, placement, color);
}

void Batcher::spritePart(const Sprite& sprite, const Rect& area, const Rect& part, const Placement& placement,
                         Color color) {
  const Rect visible = visibleShare(sprite);
  const Rect shown = part.intersected(visible);
  if (!hasArea(shown))
    return;
  const Rect covered{pointOf(area, shown.min), pointOf(area, shown.max)};
  // The outline describes the whole visible part, so a partial draw falls back to a rectangle, as
  // does an outline with too few points to enclose anything.
  if (shown != visible || sprite.outline.size() <= 2)
    return drawShare(*this, sprite, shown, covered, placement, color);
  drawOutline(*this, sprite, [&, tint = Pixel::from(color)](Vec2 share) {
    return Vertex{placement(pointOf(covered, {share.x, 1 - share.y})), tint};
  });
}

void Batcher::spriteFan(const Sprite& sprite, const Rect& area, std::span<const Vec2> fan, const Placement& placement,
                        Color color) {
  const Texture& page = sprite.texture();
  const auto vertex = [&](Vec2 share) {
    return Vertex{placement(pointOf(area, share)), Pixel::from(color), pageTexel(sprite, share) / Vec2(page.size())};
  };
  // Fewer than three points draw nothing.
  for (std::size_t i = 2; i < fan.size(); ++i) {
    const std::vector<Vec2> shape = clipped({fan[0], fan[i - 1], fan[i]}, visibleShare(sprite));
    // Cutting a triangle can leave more than three corners, but the piece is still convex, so a
    // fan round its first corner fills it.
    for (std::size_t k = 2; k < shape.size(); ++k)
      triangles(&page, std::array{vertex(shape[0]), vertex(shape[k - 1]), vertex(shape[k])}, std::array{0, 1, 2});
  }
}

void Batcher::sliced(const Sprite& sprite, const Rect& area, const Placement& placement, Color color,
                     float borderScale) {
  if (!sprite.sliced())
    return this->sprite(sprite, area, placement, color);

  // Borders are kept y down and the area is y up, so the lower border is `borderMax.y` and the
  // upper one is `borderMin.y`.
  const Vec2 low{sprite.borderMin.x, sprite.borderMax.y};
  const Vec2 high{sprite.borderMax.x, sprite.borderMin.y};
  // One factor for both axes, so that corners keep their shape.
  float scale = borderScale / sprite.density;
  for (const int axis : {0, 1})
    if (const float borders = low[axis] + high[axis]; borders > 0)
      scale = std::min(scale, area.size()[axis] / borders);

  // The two lists run in step, so that one pair of row and column picks both the piece of picture
  // and the place it goes.
  const Vec2 shares[] = {{0, 0}, low / sprite.texels, 1.0f - high / sprite.texels, {1, 1}};
  const Vec2 cuts[] = {area.min, area.min + low * scale, area.max - high * scale, area.max};
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) {
      const auto cell = [&](const Vec2* lines) {
        return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
      };
      if (hasArea(cell(cuts)))
        drawShare(*this, sprite, cell(shares), cell(cuts), placement, color);
    }
}

void Batcher::tiled(const Sprite& sprite, const Rect& area, Vec2 tileSize, Vec2 anchor, const Placement& placement,
                    Color color) {
  if (tileSize.x <= 0 || tileSize.y <= 0)
    return;
  // Takes in tiles that the area only partly covers. Along one axis, an area from 0 to 10 with
  // tiles of 4 and the anchor at 1 gives columns -1 to 2.
  const IVec2 first(glm::floor((area.min - anchor) / tileSize));
  const IVec2 end(glm::ceil((area.max - anchor) / tileSize));
  const Rect visible = visibleShare(sprite);
  for (int row = first.y; row < end.y; ++row)
    for (int column = first.x; column < end.x; ++column) {
      // Neighbours work out their common edge by the same sum, so that no crack can open between them.
      const Vec2 tile{column, row};
      const Rect shown = area.intersected({anchor + (tile + visible.min) * tileSize, //
                                           anchor + (tile + visible.max) * tileSize});
      // Turns the cut piece back into shares of its tile. In that example column 2 starts at 9 and
      // is cut at 10, so it shows the shares from 0 to 0.25.
      if (hasArea(shown))
        drawShare(*this, sprite, {(shown.min - anchor) / tileSize - tile, (shown.max - anchor) / tileSize - tile},
                  shown, placement, color);
    }
}

} // namespace rivet
