#pragma once

#include "engine/render/Batcher.h"
#include "engine/ui/Widget.h"

namespace rivet::ui {

/// A sprite, or without one a plain colour.
class Image final : public Widget {
public:
  enum class Mode {
    Fit,     ///< Keeps its proportions inside the rectangle. A sprite with borders is sliced to fill it instead.
    Cover,   ///< Keeps its proportions and is cropped to fill the rectangle.
    Stretch, ///< Fills the rectangle, sliced if it has borders.
    Tile,
  };
  /// Which way the shown part grows with `fillAmount`. The radial ones begin at the top.
  enum class Fill { Rightwards, Leftwards, Upwards, Downwards, Clockwise, CounterClockwise };

  explicit Image(std::string spriteName = {}, Mode drawMode = Mode::Fit);

  Mode mode;
  Color color;
  Fill fill = Fill::Rightwards;
  float fillAmount = 1;
  /// `Opaque` is much cheaper for a backdrop, and gives way to `Alpha` while it is faded.
  Blend blend = Blend::Alpha;
  /// Keeps presses from what lies behind it.
  bool blocksInput = false;

  const std::string& sprite() const { return spriteName_; }
  /// An unknown name is logged and shows nothing.
  void setSprite(std::string name);

  bool stopsPresses() const override { return blocksInput; }
  void draw(Batcher& batcher, const Spot& spot) const override;

private:
  std::string spriteName_;
  const Sprite* sprite_ = nullptr;
};

} // namespace rivet::ui
