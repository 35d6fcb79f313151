/*
 * Turns a stretch of the ground line into columns once, then draws the earth between neighbouring
 * columns tile by tile. The constructor places a column at each point and at each x where the
 * pattern restarts, so a gap between two columns lies within one copy of the pattern. For each gap
 * in view, `draw` walks the tiles upward from the view's bottom, and `drawCell` cuts one tile
 * along the sloping surface.
 */
#include "engine/terrain/GroundFill.h"

#include "engine/render/Sprite.h"

namespace rivet {
namespace {

constexpr float kBottomless = 1000;
constexpr int kEvenReach = 10;

float evenHeight(const GroundLine& line, float x) {
  float sum = 0;
  for (int step = -kEvenReach; step <= kEvenReach; ++step)
    sum += line.heightAt(x + float(step));
  return sum / (2 * kEvenReach + 1);
}

} // namespace

GroundFill::GroundFill(const GroundLine& line, std::span<const Vec2> stretch, const TerrainLook& look)
    : look_(look), bounds_(line.boundsBetween(stretch.front().x, stretch.back().x)) {
  blend = Blend::Opaque;
  bounds_.min.y -= kBottomless;
  const auto addColumn = [&](Vec2 top) { columns_.push_back({top, evenHeight(line, top.x)}); };
  // A column wherever the pattern starts again, and so at least that often on a long straight.
  const float repeat = look.fill->size().x;
  // The first multiple of the width strictly right of the start. With a width of 4 and points at 3
  // and 9, the columns stand at 3, 4, 8 and 9.
  float seam = std::floor(stretch.front().x / repeat) + 1;
  for (const Vec2 point : stretch) {
    for (; seam * repeat < point.x; ++seam)
      addColumn(line.pointAt(seam * repeat));
    addColumn(point);
  }
}

void GroundFill::draw(Batcher& batcher, const View& view) const {
  const Vec2 repeat = look_.fill->size();
  for (std::size_t i = 1; i < columns_.size(); ++i) {
    const Column& left = columns_[i - 1];
    const Column& right = columns_[i];
    // A point that lies on a seam gives two columns at one x. That gap has no width, and skipping
    // it keeps `inverseLerp` in `drawCell` from an empty range.
    if (right.top.x <= std::max(left.top.x, view.area.min.x) || left.top.x >= view.area.max.x)
      continue;
    const float tileX = std::floor((left.top.x + right.top.x) / 2 / repeat.x);
    const float highest = std::min(std::max(left.top.y, right.top.y), view.area.max.y);
    for (float tileY = std::floor(view.area.min.y / repeat.y); tileY * repeat.y < highest; ++tileY)
      drawCell(batcher, view, left, right, {tileX, tileY});
  }
}

void GroundFill::drawCell(Batcher& batcher, const View& view, const Column& left, const Column& right,
                          Vec2 tile) const {
  const Vec2 repeat = look_.fill->size();
  const Rect uv = look_.fill->uv();
  const float bottom = tile.y * repeat.y;
  const float top = (tile.y + 1) * repeat.y;
  const auto vertex = [&](float x, float y) {
    const float level = std::lerp(left.level, right.level, inverseLerp(left.top.x, right.top.x, x));
    const Vec2 share = Vec2{x, y} / repeat - tile;
    return Vertex{view.toPixels({x, y}),
                  Pixel::from(lerpClamped(kWhite, look_.deepTint, (level - y) / look_.tintDepth)),
                  uv.min + uv.size() * Vec2{share.x, 1 - share.y}};
  };

  // The surface may cross the cell's top and bottom. Between such crossings the earth is a plain trapezoid.
  const Vec2 rise = right.top - left.top;
  const auto crossing = [&](float y) {
    return Vec2{std::lerp(left.top.x, right.top.x, inverseLerp(left.top.y, right.top.y, y)),
                std::clamp(y, std::min(left.top.y, right.top.y), std::max(left.top.y, right.top.y))};
  };
  // A rising surface meets the cell's bottom first and a falling one its top, so the cuts run from
  // left to right. If it rises from (0, 2) to (8, 10) through a cell from 4 to 8, the cuts lie at
  // x 0, 2, 6 and 8: nothing is drawn, then a slope, then a full rectangle.
  const Vec2 cuts[] = {left.top, crossing(rise.y > 0 ? bottom : top), crossing(rise.y > 0 ? top : bottom), right.top};
  for (int i = 0; i < 3; ++i) {
    const Vec2 from = cuts[i];
    const Vec2 to = cuts[i + 1];
    if (to.x > from.x && std::max(from.y, to.y) > bottom)
      batcher.quad(&look_.fill->texture(), {vertex(from.x, bottom), vertex(to.x, bottom),
                                            vertex(to.x, std::min(to.y, top)), vertex(from.x, std::min(from.y, top))});
  }
}

} // namespace rivet
