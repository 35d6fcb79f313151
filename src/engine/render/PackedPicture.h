#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>

// `bake` compiles this file too, so it includes nothing else of the engine.

namespace rivet {

/// The format of baked pictures: a width and a height, then bands of rows, each compressed by itself with LZ4.
/// It unpacks about as fast as memory is copied, and can go to the graphics driver without ever being whole in ours.
class PackedPicture {
public:
  static constexpr int kBytesAPixel = 4;
  using BandReader = std::function<void(int top, int rows, const std::byte* pixels)>;

  static std::string pack(int width, int height, std::span<const std::byte> pixels);

  /// The bytes must outlive it. This and `unpack` throw std::runtime_error when they are damaged.
  explicit PackedPicture(std::string_view bytes);

  int width() const { return width_; }
  int height() const { return height_; }
  /// From the top down.
  void unpack(const BandReader& read) const;
  /// `pixels` must hold the whole picture.
  void unpackInto(std::span<std::byte> pixels) const;

private:
  std::string_view bands_;
  int width_;
  int height_;
};

} // namespace rivet
