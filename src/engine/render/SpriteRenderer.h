#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace rivet {

/// Draws a sprite with its pivot on the object.
class SpriteRenderer : public Renderer {
public:
  enum class Fit { Stretch, Slice, Tile };

  /// Null draws nothing.
  const Sprite* sprite = nullptr;
  bool flipX = false;
  bool flipY = false;
  /// What it covers in the object's coordinates, in place of the sprite's own size, and how.
  std::optional<Rect> area;
  Fit fit = Fit::Stretch;

  explicit SpriteRenderer(std::string_view name = {}, int drawOrder = 0, SortingLayer layer = SortingLayer::Default);

  /// An unknown name is logged, and nothing is drawn.
  void setSprite(std::string_view name) { sprite = spriteNamed(name); }
  /// Empty without a sprite.
  std::string_view spriteName() const { return sprite ? std::string_view(sprite->name) : std::string_view(); }

  Rect bounds() const override;
  void draw(Batcher& batcher, const View& view) const override;
};

/// A child of `parent` that is named after the sprite and shows it.
SpriteRenderer& addSprite(Object& parent, std::string_view name, Vec2 localPosition = {}, int order = 0,
                          SortingLayer layer = SortingLayer::Default);

} // namespace rivet
