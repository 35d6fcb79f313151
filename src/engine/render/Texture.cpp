/*
 * Keeps a picture either as pixels in memory or as a baked file whose size alone is known until
 * its pixels are asked for. Reading a part leaves a baked picture on disk, while asking for the
 * bitmap or updating it brings the pixels in for good.
 */
#include "engine/render/Texture.h"

#include "engine/core/Content.h"
#include "engine/render/PackedPicture.h"

#include <algorithm>
#include <cstring>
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
    // Unpacked into a local first: if that throws, `bitmap_` stays empty and the next call tries
    // again.
    Bitmap whole(size_);
    readPicture(bakedFile_, [&](const PackedPicture& picture) {
      picture.unpackInto(std::as_writable_bytes(std::span(whole.pixels)));
    });
    bitmap_ = std::move(whole);
  }
  return bitmap_;
}

Bitmap Texture::part(IVec2 topLeft, IVec2 size) const {
  Bitmap part(size);
  if (!isOnDiskOnly()) {
    part.paste(bitmap_, -topLeft);
    return part;
  }
  // Clips to the picture. Ten columns from -2 of a picture 6 wide give left 0 and width 6, landing
  // from column 2 of the part.
  const int left = std::max(topLeft.x, 0);
  const int width = std::min(topLeft.x + size.x, size_.x) - left;
  unpack([&](int top, int rows, const std::byte* pixels) {
    const int first = std::max(top, topLeft.y);
    const int last = std::min(top + rows, topLeft.y + size.y);
    for (int y = first; width > 0 && y < last; ++y)
      std::memcpy(&part.at(left - topLeft.x, y - topLeft.y),
                  pixels + (std::size_t(y - top) * size_.x + left) * sizeof(Pixel), width * sizeof(Pixel));
  });
  return part;
}

void Texture::unpack(const PackedPicture::BandReader& read) const {
  readPicture(bakedFile_, [&](const PackedPicture& picture) { picture.unpack(read); });
}

void Texture::update(const Bitmap& part, IVec2 topLeft) {
  // Unpacks a baked picture first, so that the paste changes the full picture.
  bitmap();
  bitmap_.paste(part, topLeft);
  // One rectangle round all changes; a part wholly outside adds nothing.
  const Rect changed = Rect{topLeft, topLeft + part.size}.intersected({{}, size()});
  if (changed.size().x > 0 && changed.size().y > 0)
    stale_ = stale_ ? stale_->united(changed) : changed;
}

} // namespace rivet
