/*
 * Writes images as QOI and reads them back. Both directions walk the pixels in order and keep the
 * same two pieces of state, the previous pixel and a table of 64 seen ones, which must be updated
 * alike or the picture comes out wrong. The decoder knows only the chunks that the encoder emits,
 * so it does not read every QOI file.
 */
#include "bake/art/Image.h"

#include <array>
#include <stdexcept>

namespace rivet::bake {
namespace {

// The chunk tags of the QOI format. Its smallest difference chunk is left unused.
constexpr int kTagIndex = 0x00, kTagLuma = 0x80, kTagRun = 0xc0, kTagRgba = 0xff, kTagMask = 0xc0;
// A run is stored less one in six bits; 63 and 64 would collide with the format's tags 0xfe and
// 0xff.
constexpr int kLongestRun = 62;
constexpr Pixel kFirstPixel{0, 0, 0, 255};

int slotOf(Pixel p) { return (p.r * 3 + p.g * 5 + p.b * 7 + p.a * 11) % 64; }

void put(std::string& out, std::initializer_list<int> bytes) {
  for (const int byte : bytes)
    out += static_cast<char>(byte);
}

// Red and blue are stored relative to the change in green. From (10, 20, 30) to (12, 25, 33) green
// is 5, red -3 and blue -2, which gives the bytes 0xa5 0x56. A change of alpha or a larger step
// takes the five-byte chunk.
void putChange(std::string& out, Pixel from, Pixel to) {
  const int green = to.g - from.g;
  const int red = to.r - from.r - green;
  const int blue = to.b - from.b - green;
  if (to.a == from.a && green >= -32 && green < 32 && red >= -8 && red < 8 && blue >= -8 && blue < 8)
    put(out, {kTagLuma | (green + 32), (red + 8) << 4 | (blue + 8)});
  else
    put(out, {kTagRgba, to.r, to.g, to.b, to.a});
}

} // namespace

std::string encodeQoi(const Image& image) {
  std::string out = "qoif";
  for (const int size : {image.width, image.height})
    put(out, {size >> 24, size >> 16, size >> 8, size});
  put(out, {4, 0});

  std::array<Pixel, 64> seen{};
  Pixel previous = kFirstPixel;
  for (size_t i = 0; i < image.pixels.size();) {
    int run = 0;
    for (; run < kLongestRun && i < image.pixels.size() && image.pixels[i] == previous; ++i)
      ++run;
    if (run > 0) {
      put(out, {kTagRun | (run - 1)});
    } else {
      const Pixel pixel = image.pixels[i++];
      if (seen[slotOf(pixel)] == pixel)
        put(out, {kTagIndex | slotOf(pixel)});
      else
        putChange(out, previous, pixel);
      previous = pixel;
    }
    // Also done after a run, since a run of the opaque black starting pixel may be the first time
    // that pixel enters the table.
    seen[slotOf(previous)] = previous;
  }
  put(out, {0, 0, 0, 0, 0, 0, 0, 1});
  return out;
}

Image decodeQoi(std::string_view bytes) {
  size_t position = 4;
  // Bytes that end too early make at() throw.
  const auto next = [&] { return static_cast<uint8_t>(bytes.at(position++)); };
  std::array<int, 2> size{};
  for (int i = 0; i < 8; ++i)
    size[i / 4] = size[i / 4] << 8 | next();
  position += 2;

  Image image(size[0], size[1]);
  std::array<Pixel, 64> seen{};
  Pixel pixel = kFirstPixel;
  for (size_t i = 0; i < image.pixels.size();) {
    const int chunk = next();
    const int value = chunk & ~kTagMask;
    int run = 1;
    // Must be tested before the run, whose two tag bits 0xff also has.
    if (chunk == kTagRgba) {
      // Braces guarantee that the four reads happen from left to right.
      pixel = {next(), next(), next(), next()};
    } else if ((chunk & kTagMask) == kTagRun) {
      run = value + 1;
    } else if ((chunk & kTagMask) == kTagIndex) {
      pixel = seen[value];
    } else if ((chunk & kTagMask) == kTagLuma) {
      const int others = next();
      pixel.r += value - 32 + (others >> 4) - 8;
      pixel.g += value - 32;
      pixel.b += value - 32 + (others & 15) - 8;
    } else {
      throw std::runtime_error("a cached picture is damaged");
    }
    seen[slotOf(pixel)] = pixel;
    while (run-- > 0)
      image.pixels.at(i++) = pixel;
  }
  return image;
}

} // namespace rivet::bake
