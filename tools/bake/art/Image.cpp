/*
 * Holds the pixel work between a rendering and its page. The visible part is found, cut out with a
 * margin and given colour under its transparent pixels, and is then ready to be pasted. Packing
 * and unpacking turn whole images into bytes and back.
 */
#include "bake/art/Image.h"

#include "engine/render/PackedPicture.h"

#include <algorithm>

namespace rivet::bake {
namespace {

/// Whether the top row continues the bottom one. A skyline repeats only sideways, and wrapping it would draw its
/// foot as a line across the sky.
bool repeatsVertically(const Image& image) {
  constexpr int kMeanTolerance = 12;
  int difference = 0;
  for (int x = 0; x < image.width; ++x) {
    const Pixel top = image.at(x, 0);
    const Pixel bottom = image.at(x, image.height - 1);
    // A column counts by its most different channel. At a width of 100, the sum may reach 1200.
    difference += std::max({std::abs(top.r - bottom.r), std::abs(top.g - bottom.g), std::abs(top.b - bottom.b),
                            std::abs(top.a - bottom.a)});
  }
  return difference <= kMeanTolerance * image.width;
}

// The remainder of a negative number is negative in C++, hence the second step: with a size of 10,
// index -1 wraps to 9. Without wrapping it is clamped to 0.
int sourceIndex(int index, int size, bool wrap) {
  return wrap ? (index % size + size) % size : std::clamp(index, 0, size - 1);
}

// Only a pixel with alpha above 0 can win; if there is none, the result is transparent black.
Pixel mostOpaqueAround(const Image& image, int x, int y) {
  Pixel best;
  for (int row = std::max(y - 1, 0); row <= std::min(y + 1, image.height - 1); ++row)
    for (int column = std::max(x - 1, 0); column <= std::min(x + 1, image.width - 1); ++column)
      if (image.at(column, row).a > best.a)
        best = image.at(column, row);
  return best;
}

} // namespace

// Overwrites without blending or clipping, so the source must lie wholly inside this image.
void Image::paste(const Image& source, int x, int y) {
  for (int row = 0; row < source.height; ++row)
    std::copy_n(&source.at(0, row), source.width, &at(x, y + row));
}

Rect visibleBounds(const Image& image) {
  // `right` and `bottom` are exclusive, and the start values lose against the first visible pixel.
  int left = image.width, top = image.height, right = 0, bottom = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (image.at(x, y).a > 0) {
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x + 1);
        bottom = y + 1;
      }
  // Any visible pixel makes `right` at least 1, so 0 means that there was none.
  if (right == 0)
    return {};
  left = std::max(left - 1, 0);
  top = std::max(top - 1, 0);
  // A single visible pixel at 5, 5 of a 10 x 10 image gives {4, 4, 3, 3}. At the image's edge the
  // extra pixel is left out.
  return {left, top, std::min(right + 1, image.width) - left, std::min(bottom + 1, image.height) - top};
}

Image cutOut(const Image& image, Rect part, int margin, bool tile) {
  // A tile's columns wrap in any case, its rows only if top and bottom match.
  const bool wrapRows = tile && repeatsVertically(image);
  Image result(part.width + 2 * margin, part.height + 2 * margin);
  // With a margin of 2 and a part 10 wide, x = 0 reads column 8 of a tile, but column 0 of any
  // other part.
  for (int y = 0; y < result.height; ++y)
    for (int x = 0; x < result.width; ++x)
      result.at(x, y) = image.at(part.x + sourceIndex(x - margin, part.width, tile),
                                 part.y + sourceIndex(y - margin, part.height, wrapRows));
  return result;
}

void bleedColour(Image& image) {
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (image.at(x, y).a == 0) {
        const Pixel near = mostOpaqueAround(image, x, y);
        // Alpha stays 0, so a pixel filled here is never a source for the next one. The colour
        // spreads by one pixel, whatever the order of the loops.
        image.at(x, y) = {near.r, near.g, near.b, 0};
      }
}

std::string packImage(const Image& image) {
  return PackedPicture::pack(image.width, image.height, std::as_bytes(std::span(image.pixels)));
}

Image unpackImage(std::string_view bytes) {
  const PackedPicture picture(bytes);
  // The picture's own size must be known first, because it sets the size of the buffer that is
  // filled next.
  Image image(picture.width(), picture.height());
  picture.unpackInto(std::as_writable_bytes(std::span(image.pixels)));
  return image;
}

} // namespace rivet::bake
