/*
 * Moves pictures between encoded bytes, memory and PNG files, using SDL for the codecs and the
 * scaling. Pixels are held as tightly packed RGBA rows, and an SDL surface is laid over them where
 * SDL has to read or write them.
 */
#include "engine/render/Bitmap.h"

#include <fmt/core.h>

#include <SDL_image.h>

namespace rivet {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The surface borrows the pixels and must not outlive the bitmap. Drawing on it changes the
// bitmap, which is how `covering` fills its result.
Surface surfaceOver(const Bitmap& bitmap) {
  return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.size.x, bitmap.size.y, 32,
                                             bitmap.size.x * int(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32),
          SDL_FreeSurface};
}

} // namespace

std::optional<Bitmap> Bitmap::decode(std::string_view bytes) {
  if (bytes.empty())
    return std::nullopt;
  // SDL_TRUE makes the loader close the stream, even when it fails.
  Surface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), SDL_TRUE), SDL_FreeSurface);
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!surface)
    return std::nullopt;

  Bitmap bitmap;
  bitmap.size = {surface->w, surface->h};
  bitmap.pixels.reserve(std::size_t(surface->w) * surface->h);
  for (int y = 0; y < surface->h; ++y) {
    // A surface's rows may be padded, so each is found by the pitch and copied without its
    // padding.
    const auto* row = reinterpret_cast<const Pixel*>(static_cast<const char*>(surface->pixels) + y * surface->pitch);
    bitmap.pixels.insert(bitmap.pixels.end(), row, row + surface->w);
  }
  return bitmap;
}

void Bitmap::savePng(const std::filesystem::path& file) const {
  const Surface surface = surfaceOver(*this);
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
    throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
}

Bitmap Bitmap::covering(IVec2 newSize) const {
  // From 400 by 200 to a square of 100, the candidates are 200 wide and 400 high; clamping gives
  // 200 by 200, starting at x = 100. The lower limit of 1 keeps very thin shapes from rounding to
  // nothing. Neither side of `newSize` may be zero.
  const IVec2 kept = glm::clamp(IVec2{size.y * newSize.x / newSize.y, size.x * newSize.y / newSize.x}, IVec2(1), size);
  const SDL_Rect middle{(size.x - kept.x) / 2, (size.y - kept.y) / 2, kept.x, kept.y};
  Bitmap scaled(newSize);
  SDL_SoftStretchLinear(surfaceOver(*this).get(), &middle, surfaceOver(scaled).get(), nullptr);
  return scaled;
}

void Bitmap::paste(const Bitmap& other, IVec2 topLeft) {
  // Pasting at (-3, 2) starts at (0, 2) here and at column 3 of the other picture.
  const IVec2 from = glm::max(topLeft, IVec2{});
  const IVec2 to = glm::min(topLeft + other.size, size);
  for (int y = from.y; y < to.y && from.x < to.x; ++y)
    std::copy_n(&other.at(from.x - topLeft.x, y - topLeft.y), to.x - from.x, &at(from.x, y));
}

} // namespace rivet
