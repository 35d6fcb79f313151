/*
 * Shows one sprite at its object's pose, mirrored if asked, and reports the area it covers. An
 * unknown name leaves the sprite null, which draws nothing.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Object.h"

namespace rivet {

SpriteRenderer::SpriteRenderer(std::string_view name, int drawOrder, SortingLayer layer) : sprite(spriteNamed(name)) {
  order = drawOrder;
  sortingLayer = layer;
}

Rect SpriteRenderer::bounds() const {
  const Rect local = area.value_or(sprite ? sprite->visibleArea() : Rect{});
  // Mirroring about the pivot moves the centre and keeps the size: a span from -1 to 3 has its
  // centre at 1, which goes to -1, giving -3 to 1.
  return toWorld(Rect::around(local.centre() * Vec2{flipX ? -1 : 1, flipY ? -1 : 1}, local.size()));
}

void SpriteRenderer::draw(Batcher& batcher, const View& view) const {
  if (!sprite)
    return;
  Placement placement = view.place(object().pose());
  placement.xAxis *= flipX ? -1 : 1;
  placement.yAxis *= flipY ? -1 : 1;
  // The whole picture with its clear margins, unlike `bounds`, which takes the visible part.
  const Rect covered = area.value_or(sprite->area());
  switch (fit) {
  case Fit::Stretch:
    return batcher.sprite(*sprite, covered, placement, color);
  case Fit::Slice:
    return batcher.sliced(*sprite, covered, placement, color);
  case Fit::Tile:
    return batcher.tiled(*sprite, covered, sprite->size(), covered.min, placement, color);
  }
}

SpriteRenderer& addSprite(Object& parent, std::string_view name, Vec2 localPosition, int order, SortingLayer layer) {
  return parent.addChild(std::string(name), localPosition).add<SpriteRenderer>(name, order, layer);
}

} // namespace rivet
