#include "engine/render/ScrollingLayer.h"

#include "engine/core/Object.h"
#include "engine/render/Outline.h"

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
  const auto vertex = [&](float x, float down) {
    const float across = inverseLerp(view.area.min.x, view.area.max.x, x);
    const Color tint =
        lerpClamped(lerpClamped(topLeft, topRight, across), lerpClamped(bottomLeft, bottomRight, across), down);
    return Vertex{view.toPixels({x, std::lerp(band.max.y, band.min.y, down)}), Pixel::from(tint * color)};
  };
  if (!sprite) {
    const float left = view.area.min.x;
    const float right = view.area.max.x;
    return batcher.quad(nullptr, {vertex(left, 0), vertex(right, 0), vertex(right, 1), vertex(left, 1)});
  }
  const float width = sprite->size().x * object().pose().scale.x;
  const float anchor = object().position().x - (offset + 0.5f) * width;
  for (float n = std::floor((view.area.min.x - anchor) / width); anchor + n * width < view.area.max.x; ++n)
    drawOutline(batcher, *sprite, [&](Vec2 share) { return vertex(anchor + (n + share.x) * width, share.y); });
}

} // namespace rivet
