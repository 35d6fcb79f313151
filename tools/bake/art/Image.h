#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rivet::bake {

/// A colour with straight (not premultiplied) alpha.
struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Pixel&) const = default;
};

struct Rect {
  int x = 0, y = 0, width = 0, height = 0;
};

struct Image {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;

  Image() = default;
  Image(int w, int h, Pixel fill = {}) : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}

  Pixel& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Pixel& at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

  void paste(const Image& source, int x, int y);
};

/// The visible pixels and one transparent pixel round them, which keeps a turned sprite's edge smooth.
Rect visibleBounds(const Image& image);

/// A part of the image with a margin that repeats its edge or, for a tile, continues from the opposite edge.
Image cutOut(const Image& image, Rect part, int margin, bool tile);

/// Gives transparent pixels the colour of their visible neighbours, or filtering would draw a dark fringe.
void bleedColour(Image& image);

/// To and from the game's PackedPicture.
std::string packImage(const Image& image);
Image unpackImage(std::string_view bytes);

} // namespace rivet::bake
