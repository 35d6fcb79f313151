/*
 * Draws a sprite, or a plain rectangle when none is named, in a widget's spot, in part or in full.
 * draw() picks one of four ways: plain fill, tiles, slices or the sprite as a whole. How much is
 * filled is first worked out as 0..1 of the picture and then scaled to the area. The batcher's
 * blend is shared with whatever is drawn next, so draw() sets it back to Alpha at its end.
 */
#include "engine/ui/Image.h"

#include "engine/render/Batcher.h"
#include "engine/render/Sprite.h"

namespace rivet::ui {
namespace {

using Fill = Image::Fill;

constexpr Rect kWhole{{0, 0}, {1, 1}};

bool isRadial(Fill fill) { return fill == Fill::Clockwise || fill == Fill::CounterClockwise; }

/// As 0..1 of the picture.
Rect filledPart(Fill fill, float amount) {
  switch (fill) {
  case Fill::Rightwards:
    return {{0, 0}, {amount, 1}};
  case Fill::Leftwards:
    return {{1 - amount, 0}, {1, 1}};
  case Fill::Upwards:
    return {{0, 0}, {1, amount}};
  case Fill::Downwards:
    return {{0, 1 - amount}, {1, 1}};
  // Radial fills come here as well, so only drawWhole() shows them in part; plain, tiled and
  // sliced drawing treat them as full.
  default:
    return kWhole;
  }
}

/// A fan round the middle that reaches beyond the picture's corners.
std::vector<Vec2> filledFan(Fill fill, float amount) {
  constexpr int kSteps = 8;
  const float sweep = (fill == Fill::Clockwise ? -360 : 360) * amount;
  std::vector<Vec2> fan{kWhole.centre()};
  // Starts straight up: a quarter clockwise runs from 90 to 0 degrees. The points lie 1 from the
  // middle and at most 45 degrees apart, so the edges between them stay at least 0.92 away, beyond
  // the corners at 0.71.
  for (int step = 0; step <= kSteps; ++step)
    fan.push_back(kWhole.centre() + direction(90 + sweep * float(step) / kSteps));
  return fan;
}

Rect partOf(const Rect& area, const Rect& part) {
  return {area.min + area.size() * part.min, area.min + area.size() * part.max};
}

void drawWhole(Batcher& batcher, const Image& image, const Sprite& sprite, const Spot& spot, Color color) {
  const Vec2 zoom = spot.size / sprite.size();
  // A sprite of 100 by 50 in a spot of 200 by 200 has zooms of 2 and 4: Fit makes it 200 by 100,
  // Cover 400 by 200.
  const Vec2 size = image.mode == Image::Mode::Fit     ? sprite.size() * std::min(zoom.x, zoom.y)
                    : image.mode == Image::Mode::Cover ? sprite.size() * std::max(zoom.x, zoom.y)
                                                       : spot.size;
  const Rect area = Rect::around({}, size);
  if (isRadial(image.fill) && image.fillAmount < 1)
    return batcher.spriteFan(sprite, area, filledFan(image.fill, image.fillAmount), spot.placement(), color);
  // The part of the picture that lies within the spot. In the Cover example it runs from 0.25 to
  // 0.75 across, which cuts the overhang; for Fit it reaches beyond 0..1 and cuts nothing.
  const Rect inside = Rect::around(kWhole.centre(), spot.size / size);
  batcher.spritePart(sprite, area, filledPart(image.fill, clamp01(image.fillAmount)).intersected(inside),
                     spot.placement(), color);
}

/// A sliced bar keeps both its rounded ends as it fills, until it is too short for them and is cut instead.
void drawSliced(Batcher& batcher, const Sprite& sprite, const Rect& area, const Rect& filled, const Spot& spot,
                Color color) {
  const Vec2 borders = (sprite.borderMin + sprite.borderMax) / sprite.density;
  // With borders of 30 together, a fill of 20 is drawn 30 wide and clipped to 20 below.
  const Vec2 size = glm::max(filled.size(), glm::min(borders, area.size()));
  const Placement placement = spot.placement();
  if (size == filled.size())
    return batcher.sliced(sprite, filled, placement, color);
  // Keeps the widened shape inside the area. Leftwards in -50..50, a fill of 20 begins at 30, but
  // a shape 30 wide has to begin at 20.
  const Vec2 corner = glm::min(filled.min, area.max - size);
  const Vec2 from = placement(filled.min), to = placement(filled.max);
  // The placement may turn an axis over, so the two corners are sorted again into a least and a
  // greatest.
  batcher.pushClip({glm::min(from, to), glm::max(from, to)});
  batcher.sliced(sprite, {corner, corner + size}, placement, color);
  batcher.popClip();
}

} // namespace

Image::Image(std::string spriteName, Mode drawMode) : mode(drawMode) { setSprite(std::move(spriteName)); }

void Image::setSprite(std::string name) {
  // Looked up before the move below, which takes the name's content away.
  sprite_ = spriteNamed(name);
  spriteName_ = std::move(name);
}

void Image::draw(Batcher& batcher, const Spot& spot) const {
  const Color shown = color * spot.tint;
  // A name that gave no sprite draws nothing, where no name at all gives a plain rectangle.
  // Leaving here, before the blend is set, means there is nothing to put back.
  if (shown.a <= 0 || fillAmount <= 0 || spot.size.x <= 0 || spot.size.y <= 0 || (!sprite_ && !spriteName_.empty()))
    return;
  const Rect area = Rect::around({}, spot.size);
  const Rect filled = partOf(area, filledPart(fill, clamp01(fillAmount)));
  // An opaque picture that is fading needs Alpha, or its transparency would not show.
  batcher.setBlend(blend == Blend::Opaque && shown.a < 1 ? Blend::Alpha : blend);
  if (!sprite_)
    batcher.fill(filled, spot.placement(), shown);
  else if (mode == Mode::Tile)
    batcher.tiled(*sprite_, filled, sprite_->size(), area.min, spot.placement(), shown);
  else if (sprite_->sliced() && mode != Mode::Cover)
    drawSliced(batcher, *sprite_, area, filled, spot, shown);
  else
    drawWhole(batcher, *this, *sprite_, spot, shown);
  batcher.setBlend(Blend::Alpha);
}

} // namespace rivet::ui
