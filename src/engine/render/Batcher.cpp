/*
 * Collects triangles into groups that each become one draw call, and sends them to the target on
 * `flush`. A new thing may join an older group if nothing drawn since then overlaps it, which
 * saves calls without changing the picture. Groups do not record their clip, so a change of clip
 * flushes first. Flushing also adds up the draw calls and the painted area.
 */
#include "engine/render/Batcher.h"

#include "engine/render/RenderTarget.h"
#include "engine/render/Texture.h"

#include <ranges>

namespace rivet {
namespace {

// Two triangles that share the diagonal from corner 0 to corner 2.
constexpr int kQuadIndices[] = {0, 1, 2, 0, 2, 3};
/// The search for an earlier draw call to join passes no more things than this.
constexpr std::size_t kMostOvertaken = 100;

} // namespace

// The lowest clip is the whole target. `size` reads it, so it must never be popped.
Batcher::Batcher(RenderTarget& target) : target_(target), clips_{Rect{{}, target.size()}} {}

Vec2 Batcher::size() const { return clips_.front().max; }

void Batcher::setBlend(Blend blend) { blend_ = blend; }

void Batcher::pushClip(const Rect& pixels) {
  // Cut to the clip in force, so a nested clip can only shrink it. Rounding puts the edges on
  // whole pixels.
  const Rect inner = clip().intersected({glm::round(pixels.min), glm::round(pixels.max)});
  // What is gathered so far belongs to the old clip and must go out before the new one is pushed.
  if (inner != clip())
    flush();
  clips_.push_back(inner);
}

void Batcher::popClip() {
  if (clip() != clips_[clips_.size() - 2])
    flush();
  clips_.pop_back();
}

Batcher::Group& Batcher::groupFor(const Texture* texture, const Rect& box) {
  std::size_t compared = 0;
  for (auto newer = groups_.rbegin(); newer != groups_.rend(); ++newer) {
    Group& group = *newer;
    // Untextured things can join a textured group that has a white spot, but not the other way
    // round. If both textures are null the first test already holds, so the second does not read
    // through null.
    if (group.blend == blend_ && (group.texture == texture || (!texture && group.texture->whiteSpot)))
      return group;
    // A group is tested for a match before its own boxes count. With unmatched groups of 60 and 50
    // boxes, newest first, the sum reaches 110 at the second and the search ends there.
    compared += group.boxes.size();
    if (compared > kMostOvertaken || std::ranges::any_of(group.boxes, [&](const Rect& b) { return b.overlaps(box); }))
      break;
  }
  return groups_.emplace_back(Group{texture, blend_});
}

void Batcher::triangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) {
  if (indices.empty())
    return;
  // Starts from a real vertex, so the box does not stretch to the origin. Indices without vertices
  // are not allowed.
  Rect box = Rect::around(vertices.front().position, {});
  for (const Vertex& vertex : vertices)
    box = box.united({vertex.position, vertex.position});

  Group& group = groupFor(texture, box);
  group.boxes.push_back(box);
  // Indices move past the vertices already there: a quad joining a group of 4 gets 4, 5, 6, 4, 6,
  // 7.
  const int first = int(group.vertices.size());
  for (const int index : indices)
    group.indices.push_back(first + index);
  for (const Vertex& vertex : vertices)
    group.vertices.push_back(
        {vertex.position, vertex.color, texture == group.texture ? vertex.uv : *group.texture->whiteSpot});
}

void Batcher::quad(const Texture* texture, const std::array<Vertex, 4>& corners) {
  triangles(texture, corners, kQuadIndices);
}

// Pixels already run y down, so this placement undoes the default flip and leaves points as they
// are.
void Batcher::fill(const Rect& pixels, Color color) { fill(pixels, Placement{.yAxis = {0, 1}}, color); }

void Batcher::fill(const Rect& area, const Placement& placement, Color color) {
  const Pixel tint = Pixel::from(color);
  quad(nullptr, {{{placement(area.min), tint},
                  {placement({area.max.x, area.min.y}), tint},
                  {placement(area.max), tint},
                  {placement({area.min.x, area.max.y}), tint}}});
}

void Batcher::texture(const Texture& texture, const Rect& texels, const Rect& area, const Placement& placement,
                      Color color) {
  const Pixel tint = Pixel::from(color);
  // The area runs y up and the texels y down, so the lower corners of the area take `uv.max.y`.
  const Rect uv{texels.min / Vec2(texture.size()), texels.max / Vec2(texture.size())};
  quad(&texture, {{{placement(area.min), tint, {uv.min.x, uv.max.y}},
                   {placement({area.max.x, area.min.y}), tint, uv.max},
                   {placement(area.max), tint, {uv.max.x, uv.min.y}},
                   {placement({area.min.x, area.max.y}), tint, uv.min}}});
}

void Batcher::flush() {
  if (clip().size().x > 0 && clip().size().y > 0)
    for (const Group& group : groups_) {
      target_.draw({group.texture, group.blend, clip(), group.vertices, group.indices});
      ++stats_.drawCalls;
      countArea(group);
    }
  groups_.clear();
}

/// Each triangle counts by the share of its box that lies within the clip, which is near enough.
void Batcher::countArea(const Group& group) {
  float painted = 0;
  for (std::size_t i = 0; i + 2 < group.indices.size(); i += 3) {
    const Vec2 a = group.vertices[group.indices[i]].position;
    const Vec2 b = group.vertices[group.indices[i + 1]].position;
    const Vec2 c = group.vertices[group.indices[i + 2]].position;
    const Rect box{glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
    const Vec2 shown = box.intersected(clip()).size();
    const float area = std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
    // Also skips triangles whose box has no width or height, which would divide by zero. A
    // triangle of area 50 with half its box in the clip adds 25.
    if (shown.x > 0 && shown.y > 0)
      painted += area * (shown.x * shown.y) / (box.size().x * box.size().y);
  }
  stats_.overdraw += painted / (size().x * size().y);
}

} // namespace rivet
