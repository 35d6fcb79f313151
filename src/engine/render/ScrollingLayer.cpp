#include "engine/render/ScrollingLayer.h"

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace rivet {

void ScrollingLayer::setTint(Color top, Color bottom) {
  topLeft = topRight = top;
  bottomLeft = bottomRight = bottom;
}

Rect ScrollingLayer::bounds() const {
  constexpr float kEndless = std::numeric_limits<float>::max();
  const Rect band = toWorld(sprite ? sprite->visibleArea() : Rect{{}, {0, height}});
  return {{-kEndless, band.min.y}, {kEndless, band.max.y}};
}

void ScrollingLayer::draw(Batcher& batcher, const View& view) const {
  const Rect band = bounds();
  const Rect uv = sprite ? sprite->uv() : Rect{};
  const float width = sprite ? sprite->size().x * object().pose().scale.x : view.area.size().x;
  const float anchor = sprite ? object().position().x - (offset + 0.5f) * width : view.area.min.x;
  const auto edge = [&](float x, float u) {
    const float across = inverseLerp(view.area.min.x, view.area.max.x, x);
    const auto tint = [&](Color left, Color right) { return Pixel::from(lerpClamped(left, right, across) * color); };
    return std::pair(Vertex{view.toPixels({x, band.max.y}), tint(topLeft, topRight), {u, uv.min.y}},
                     Vertex{view.toPixels({x, band.min.y}), tint(bottomLeft, bottomRight), {u, uv.max.y}});
  };
  for (float n = std::floor((view.area.min.x - anchor) / width); anchor + n * width < view.area.max.x; ++n) {
    const auto [upperLeft, lowerLeft] = edge(anchor + n * width, uv.min.x);
    const auto [upperRight, lowerRight] = edge(anchor + (n + 1) * width, uv.max.x);
    batcher.quad(sprite ? &sprite->texture() : nullptr, {upperLeft, upperRight, lowerRight, lowerLeft});
  }
}

} // namespace rivet
