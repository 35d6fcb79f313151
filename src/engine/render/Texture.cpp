#include "engine/render/Texture.h"

#include "engine/core/Content.h"
#include "engine/render/PackedPicture.h"

#include <stdexcept>

namespace rivet {
namespace {

/// Runs `read` on the file's picture, and names the file when it is damaged.
template <typename Read> void readPicture(const std::string& file, Read read) {
  const std::string bytes = readContent(file);
  try {
    read(PackedPicture(bytes));
  } catch (const std::runtime_error& damage) {
    throw std::runtime_error(file + ": " + damage.what());
  }
}

} // namespace

Texture::Texture(std::string bakedFile) : bakedFile_(std::move(bakedFile)) {
  readPicture(bakedFile_, [this](const PackedPicture& picture) { size_ = {picture.width(), picture.height()}; });
}

const Bitmap& Texture::bitmap() const {
  if (isOnDiskOnly()) {
    Bitmap whole(size_);
    readPicture(bakedFile_, [&](const PackedPicture& picture) {
      picture.unpackInto(std::as_writable_bytes(std::span(whole.pixels)));
    });
    bitmap_ = std::move(whole);
  }
  return bitmap_;
}

void Texture::unpack(const PackedPicture::BandReader& read) const {
  readPicture(bakedFile_, [&](const PackedPicture& picture) { picture.unpack(read); });
}

void Texture::update(const Bitmap& part, IVec2 topLeft) {
  bitmap();
  bitmap_.paste(part, topLeft);
  const Rect changed = Rect{topLeft, topLeft + part.size}.intersected({{}, size()});
  if (changed.size().x > 0 && changed.size().y > 0)
    stale_ = stale_ ? stale_->united(changed) : changed;
}

} // namespace rivet
