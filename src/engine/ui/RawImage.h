#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/Widget.h"

namespace rivet::ui {

/// A picture that is not in an atlas, such as a downloaded one. It keeps its proportions inside the rectangle.
class RawImage final : public Widget {
public:
  Color color;

  void setBitmap(Bitmap bitmap) { texture_.emplace(std::move(bitmap)); }
  /// The bytes of a PNG or JPEG file. False, with the picture unchanged, when they are no picture.
  bool setPicture(std::string_view bytes);
  void clear() { texture_.reset(); }
  /// Null while it has no picture.
  const Bitmap* bitmap() const { return texture_ ? &texture_->bitmap() : nullptr; }

  void draw(Batcher& batcher, const Spot& spot) const override;

private:
  std::optional<Texture> texture_;
};

} // namespace rivet::ui
