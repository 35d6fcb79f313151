/*
 * Decodes a picture into a texture and draws it centred, as large as fits its rectangle
 * undistorted.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/Batcher.h"

namespace rivet::ui {

bool RawImage::setPicture(std::string_view bytes) {
  std::optional<Bitmap> decoded = Bitmap::decode(bytes);
  if (decoded)
    setBitmap(std::move(*decoded));
  return decoded.has_value();
}

void RawImage::draw(Batcher& batcher, const Spot& spot) const {
  if (!texture_ || texture_->bitmap().pixels.empty())
    return;
  const Vec2 texels(texture_->size());
  const Vec2 zoom = spot.size / texels;
  // The smaller zoom wins: 100 x 50 texels in 200 x 200 give 2 and 4, so 200 x 100 is drawn.
  batcher.texture(*texture_, {{}, texels}, Rect::around({}, texels * std::min(zoom.x, zoom.y)), spot.placement(),
                  color * spot.tint);
}

} // namespace rivet::ui
