#pragma once

#include "engine/render/Renderer.h"

#include <functional>
#include <vector>

namespace rivet {

struct Sprite;

/// A band of background that spans the whole width of any view, tinted from its four corners.
/// Its object gives its height and its scale, and must not be turned.
class ScrollingLayer : public Renderer {
public:
  /// Repeats sideways. Without one the band is plain colour, `height` tall from the object up.
  const Sprite* sprite = nullptr;
  float height = 0;
  /// How far it has scrolled to the left, in widths of the sprite.
  float offset = 0;
  Color topLeft, topRight, bottomLeft, bottomRight;
  /// Where set, the height in the world below which something in front hides the band between two x: the band is
  /// not painted there.
  std::function<float(float fromX, float toX)> hiddenBelow;

  void setTint(Color top, Color bottom);

  /// The height in the world from its foot up to which it hides whatever is behind it between two x; its foot
  /// where it hides nothing.
  float solidUpTo(float fromX, float toX) const;

  Rect bounds() const override;
  void draw(Batcher& batcher, const View& view) const override;

private:
  /// Whether what its picture paints solid comes out solid.
  bool opaque() const;
  /// Where the left edge of one copy of the picture lies, and how wide each copy is.
  float anchor() const;
  float copyWidth() const;
  std::vector<float> shownDepths(float left, float right, int steps) const;
};

} // namespace rivet
