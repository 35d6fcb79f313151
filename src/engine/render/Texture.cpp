#include "engine/render/Texture.h"

#include "engine/core/Content.h"
#include "engine/render/PackedPicture.h"

namespace rivet {

Texture::Texture(std::string bakedFile) : bakedFile_(std::move(bakedFile)) {
  const std::string bytes = readContent(bakedFile_);
  const PackedPicture picture(bytes);
  size_ = {picture.width(), picture.height()};
}

const Bitmap& Texture::bitmap() const {
  if (isOnDiskOnly()) {
    Bitmap whole(size_);
    PackedPicture(readContent(bakedFile_)).unpackInto(std::as_writable_bytes(std::span(whole.pixels)));
    bitmap_ = std::move(whole);
  }
  return bitmap_;
}

void Texture::update(const Bitmap& part, IVec2 topLeft) {
  bitmap();
  bitmap_.paste(part, topLeft);
  const Rect changed = Rect{topLeft, topLeft + part.size}.intersected({{}, size()});
  if (changed.size().x > 0 && changed.size().y > 0)
    stale_ = stale_ ? stale_->united(changed) : changed;
}

} // namespace rivet
