#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <cmath>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace rivet {

/// Straight alpha, a byte a channel, in this order in memory.
struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  static Pixel from(const Color& color) { return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)}; }
  bool operator==(const Pixel&) const = default;

private:
  static std::uint8_t byte(float value) { return std::uint8_t(std::lround(clamp01(value) * 255)); }
};

/// A picture in memory, top row first.
struct Bitmap {
  IVec2 size{};
  std::vector<Pixel> pixels;

  Bitmap() = default;
  explicit Bitmap(IVec2 bitmapSize, Pixel fill = {}) : size(bitmapSize), pixels(std::size_t(size.x) * size.y, fill) {}

  /// From the bytes of a PNG or JPEG file. Nothing when they are not a picture.
  static std::optional<Bitmap> decode(std::string_view bytes);
  /// Throws when the file cannot be written.
  void savePng(const std::filesystem::path& file) const;

  Pixel& at(int x, int y) { return pixels[std::size_t(y) * size.x + x]; }
  const Pixel& at(int x, int y) const { return pixels[std::size_t(y) * size.x + x]; }
  /// The largest middle part that has the shape of `newSize`, scaled to that size.
  Bitmap covering(IVec2 newSize) const;
  /// What falls outside is left out.
  void paste(const Bitmap& other, IVec2 topLeft);
};

} // namespace rivet
