/*
 * Packs a picture into bands of rows that are compressed one by one, and unpacks them again
 * through a single band's buffer. The bytes are a width, a height, and then each band's compressed
 * size followed by its data. Reading consumes a view from the front, and each size is checked
 * before it is used.
 */
#include "engine/render/PackedPicture.h"

#include <lz4hc.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace rivet {
namespace {

/// A band of the widest page stays in the processor's cache.
constexpr int kBandRows = 32;
// Keeps the sums within an int: the largest band is 16384 * 4 * 32 bytes, or 2 MiB.
constexpr int kLargestSide = 1 << 14;
/// Higher levels gain little and slow the build.
constexpr int kEffort = 4;

void require(bool sound) {
  if (!sound)
    throw std::runtime_error("a baked picture is damaged");
}

void putNumber(std::string& bytes, std::int32_t number) {
  // Written in the machine's own byte order, so the packing and the reading machine must share it.
  bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
}

std::string_view take(std::string_view& bytes, std::size_t count) {
  require(count <= bytes.size());
  const std::string_view front = bytes.substr(0, count);
  bytes.remove_prefix(count);
  return front;
}

std::int32_t takeNumber(std::string_view& bytes) {
  std::int32_t number = 0;
  // Copied rather than cast, because a number after a band of odd length is not aligned.
  std::memcpy(&number, take(bytes, sizeof number).data(), sizeof number);
  return number;
}

} // namespace

std::string PackedPicture::pack(int width, int height, std::span<const std::byte> pixels) {
  const int rowBytes = width * kBytesAPixel;
  std::string bytes;
  putNumber(bytes, width);
  putNumber(bytes, height);
  std::vector<char> band(LZ4_compressBound(rowBytes * kBandRows));
  for (int top = 0; top < height; top += kBandRows) {
    const auto* rows = reinterpret_cast<const char*>(&pixels[std::size_t(top) * rowBytes]);
    const int size =
        LZ4_compress_HC(rows, band.data(), std::min(kBandRows, height - top) * rowBytes, int(band.size()), kEffort);
    putNumber(bytes, size);
    bytes.append(band.data(), size);
  }
  return bytes;
}

// Members are initialised in the order the header declares them, and it matters: the view comes
// first, then each number is taken off its front.
PackedPicture::PackedPicture(std::string_view bytes)
    : bands_(bytes), width_(takeNumber(bands_)), height_(takeNumber(bands_)) {
  require(std::min(width_, height_) > 0 && std::max(width_, height_) <= kLargestSide);
}

void PackedPicture::unpack(const BandReader& read) const {
  const int rowBytes = width_ * kBytesAPixel;
  // One buffer serves all the bands, so a reader must use or copy the rows before it returns.
  std::vector<std::byte> pixels(std::size_t(rowBytes) * kBandRows);
  std::string_view rest = bands_;
  for (int top = 0; top < height_; top += kBandRows) {
    const int rows = std::min(kBandRows, height_ - top);
    // A negative size becomes a huge one in the cast, and take then refuses it.
    const std::string_view band = take(rest, std::size_t(takeNumber(rest)));
    // The count must match exactly, which also catches LZ4's negative error codes. A height of 70
    // makes bands of 32, 32 and 6 rows.
    require(LZ4_decompress_safe(band.data(), reinterpret_cast<char*>(pixels.data()), int(band.size()),
                                int(pixels.size())) == rows * rowBytes);
    read(top, rows, pixels.data());
  }
}

// Damage in a later band throws after the earlier rows have been written.
void PackedPicture::unpackInto(std::span<std::byte> pixels) const {
  const std::size_t rowBytes = std::size_t(width_) * kBytesAPixel;
  unpack(
      [&](int top, int rows, const std::byte* band) { std::copy_n(band, rows * rowBytes, &pixels[top * rowBytes]); });
}

} // namespace rivet
