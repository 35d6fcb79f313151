#include "engine/render/ScrollingLayer.h"

#include "engine/core/Object.h"
#include "engine/render/Outline.h"

namespace rivet {
namespace {

/// Steps across the view at which a plain band follows what hides it. Below the rectangle that it paints whole they
/// are short, so more of them cost little.
constexpr int kPlainSteps = 48;

} // namespace

void ScrollingLayer::setTint(Color top, Color bottom) {
  topLeft = topRight = top;
  bottomLeft = bottomRight = bottom;
}

float ScrollingLayer::anchor() const { return object().position().x - (offset + 0.5f) * copyWidth(); }

float ScrollingLayer::copyWidth() const { return sprite->size().x * object().pose().scale.x; }

bool ScrollingLayer::opaque() const {
  return blend != Blend::Additive && color.a * std::min({topLeft.a, topRight.a, bottomLeft.a, bottomRight.a}) >= 1;
}

float ScrollingLayer::solidUpTo(float fromX, float toX) const {
  const Rect band = bounds();
  if (!running() || !sprite || sprite->outline.size() < 2 || !opaque())
    return band.min.y;
  const std::vector<Sprite::Rib>& ribs = sprite->outline;
  const float steps = float(ribs.size() - 1);
  // Only a rib that reaches the foot hides anything from there up.
  const auto solid = [&](std::size_t rib) { return ribs[rib].bottom < 1 ? 1.0f : ribs[rib].solid; };
  const auto depthAt = [&](float place) {
    const float within = place - steps * std::floor(place / steps);
    const std::size_t rib = std::min(std::size_t(within), ribs.size() - 2);
    const float depth = std::lerp(solid(rib), solid(rib + 1), within - float(rib));
    // Where two copies meet, the edge steps from the last rib of one to the first of the next.
    return within == 0 ? std::max(depth, solid(ribs.size() - 1)) : depth;
  };
  // The solid edge is straight between ribs, so its lowest point is at an end or at a rib.
  const float from = (fromX - anchor()) / copyWidth() * steps;
  const float to = std::min((toX - anchor()) / copyWidth() * steps, from + steps + 1);
  float deepest = std::max(depthAt(from), depthAt(to));
  for (float place = std::ceil(from); place < to; ++place)
    deepest = std::max(deepest, depthAt(place));
  return std::lerp(band.max.y, band.min.y, deepest);
}

Rect ScrollingLayer::bounds() const {
  constexpr float kEndless = std::numeric_limits<float>::max();
  const Rect band = toWorld(sprite ? sprite->visibleArea() : Rect{{}, {0, height}});
  return {{-kEndless, band.min.y}, {kEndless, band.max.y}};
}

/// How far down the band (0 at its top, 1 at its foot) it shows at `steps` + 1 even places from `left` to `right`.
/// Each place takes the lowest height that hides the band on either side of it, so that the straight edge between
/// two places stays hidden.
std::vector<float> ScrollingLayer::shownDepths(float left, float right, int steps) const {
  const Rect band = bounds();
  std::vector<float> depths(std::size_t(steps) + 1, 1.0f);
  if (!hiddenBelow)
    return depths;
  const float step = (right - left) / float(steps);
  for (int place = 0; place <= steps; ++place) {
    const float from = left + step * float(std::max(place - 1, 0));
    const float to = left + step * float(std::min(place + 1, steps));
    depths[std::size_t(place)] = std::clamp(inverseLerp(band.max.y, band.min.y, hiddenBelow(from, to)), 0.0f, 1.0f);
  }
  return depths;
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
    const std::vector<float> depths = shownDepths(left, right, kPlainSteps);
    // Where the tint does not change across, the band down to the highest point that something hides is one
    // rectangle, and the steps below it are short: a rasteriser fills a large shape by whole blocks, and pays for
    // each block that an edge crosses.
    const bool even = topLeft == topRight && bottomLeft == bottomRight;
    const float above = even ? *std::ranges::min_element(depths) : 0;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    if (above > 0) {
      vertices.insert(vertices.end(), {vertex(left, 0), vertex(right, 0), vertex(right, above), vertex(left, above)});
      indices.insert(indices.end(), {0, 1, 2, 0, 2, 3});
    }
    for (int place = 0; place <= kPlainSteps; ++place) {
      const float x = std::lerp(left, right, float(place) / kPlainSteps);
      vertices.push_back(vertex(x, above));
      vertices.push_back(vertex(x, depths[std::size_t(place)]));
      const int top = int(vertices.size()) - 2;
      if (place > 0 && std::max(depths[std::size_t(place) - 1], depths[std::size_t(place)]) > above)
        indices.insert(indices.end(), {top - 2, top, top + 1, top - 2, top + 1, top - 1});
    }
    return batcher.triangles(nullptr, vertices, indices);
  }
  const std::vector<Sprite::Rib> whole =
      sprite->outline.empty() ? std::vector<Sprite::Rib>{{0, 1}, {0, 1}} : sprite->outline;
  // Below its solid edge an opaque band needs no blending, which a rasteriser does at a cost for each pixel.
  const bool split = blend == Blend::Alpha && opaque();
  std::vector<Sprite::Rib> blended = whole;
  std::vector<Sprite::Rib> solid = whole;
  const float width = copyWidth();
  const float start = anchor();
  for (float n = std::floor((view.area.min.x - start) / width); start + n * width < view.area.max.x; ++n) {
    const float left = start + n * width;
    const auto place = [&](Vec2 share) { return vertex(left + share.x * width, share.y); };
    const std::vector<float> depths = shownDepths(left, left + width, int(whole.size()) - 1);
    for (std::size_t rib = 0; rib < whole.size(); ++rib) {
      const float shown = std::clamp(depths[rib], whole[rib].top, whole[rib].bottom);
      blended[rib].bottom = split ? std::min(shown, whole[rib].solid) : shown;
      solid[rib] = {blended[rib].bottom, shown};
    }
    drawOutline(batcher, *sprite, blended, place);
    if (split) {
      batcher.setBlend(Blend::Opaque);
      drawOutline(batcher, *sprite, solid, place);
      batcher.setBlend(blend);
    }
  }
}

} // namespace rivet
