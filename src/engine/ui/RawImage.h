#pragma once

#include "engine/ui/Widget.h"

namespace rivet {
class Texture;
}

namespace rivet::ui {

/// A picture that is not in an atlas, such as a downloaded one. It keeps its proportions inside the rectangle.
class RawImage final : public Widget {
public:
  Color color;

  /// Red, green, blue and alpha bytes, rows from the top.
  void setPixels(IVec2 size, std::vector<std::uint8_t> rgba);
  /// The bytes of a PNG or JPEG file. False, with the picture unchanged, when they are neither.
  bool setPicture(std::string_view bytes);
  void clear() { setPixels({}, {}); }
  bool hasPicture() const { return !pixels_.empty(); }
  IVec2 pictureSize() const { return size_; }

  void draw(Batcher& batcher, const Spot& spot) const override;

private:
  IVec2 size_{};
  std::vector<std::uint8_t> pixels_;
  mutable std::shared_ptr<Texture> texture_;
};

} // namespace rivet::ui
