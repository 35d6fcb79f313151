#include "engine/render/Batcher.h"

#include "engine/render/RenderTarget.h"
#include "engine/render/Texture.h"

namespace rivet {
namespace {

constexpr int kQuadIndices[] = {0, 1, 2, 0, 2, 3};

} // namespace

Batcher::Batcher(RenderTarget& target) : target_(target), clips_{Rect{{}, target.size()}} {}

Vec2 Batcher::size() const { return clips_.front().max; }

void Batcher::setBlend(Blend blend) { blend_ = blend; }

void Batcher::pushClip(const Rect& pixels) {
  const Rect inner = clip().intersected({glm::round(pixels.min), glm::round(pixels.max)});
  if (inner != clip())
    flush();
  clips_.push_back(inner);
}

void Batcher::popClip() {
  if (clip() != clips_[clips_.size() - 2])
    flush();
  clips_.pop_back();
}

void Batcher::triangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) {
  const bool borrowsWhite = !texture && texture_ && texture_->whiteSpot && blend_ == gatheredBlend_;
  if (!borrowsWhite && (texture != texture_ || blend_ != gatheredBlend_)) {
    flush();
    texture_ = texture;
    gatheredBlend_ = blend_;
  }
  const int first = int(vertices_.size());
  for (const int index : indices)
    indices_.push_back(first + index);
  for (const Vertex& vertex : vertices)
    vertices_.push_back({vertex.position, vertex.color, borrowsWhite ? *texture_->whiteSpot : vertex.uv});
}

void Batcher::quad(const Texture* texture, const std::array<Vertex, 4>& corners) {
  triangles(texture, corners, kQuadIndices);
}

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
  const Rect uv{texels.min / Vec2(texture.size()), texels.max / Vec2(texture.size())};
  quad(&texture, {{{placement(area.min), tint, {uv.min.x, uv.max.y}},
                   {placement({area.max.x, area.min.y}), tint, uv.max},
                   {placement(area.max), tint, {uv.max.x, uv.min.y}},
                   {placement({area.min.x, area.max.y}), tint, uv.min}}});
}

void Batcher::flush() {
  if (!indices_.empty() && clip().size().x > 0 && clip().size().y > 0) {
    target_.draw({texture_, gatheredBlend_, clip(), vertices_, indices_});
    ++stats_.drawCalls;
    countArea();
  }
  vertices_.clear();
  indices_.clear();
}

/// Each triangle counts by the share of its box that lies within the clip, which is near enough.
void Batcher::countArea() {
  float painted = 0;
  for (std::size_t i = 0; i + 2 < indices_.size(); i += 3) {
    const Vec2 a = vertices_[indices_[i]].position;
    const Vec2 b = vertices_[indices_[i + 1]].position;
    const Vec2 c = vertices_[indices_[i + 2]].position;
    const Rect box{glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
    const Vec2 shown = box.intersected(clip()).size();
    const float area = std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
    if (shown.x > 0 && shown.y > 0)
      painted += area * (shown.x * shown.y) / (box.size().x * box.size().y);
  }
  stats_.overdraw += painted / (size().x * size().y);
}

} // namespace rivet
