/*
 * Carries pixels between Image, which has straight alpha, and a cairo surface, which holds
 * premultiplied 32-bit ARGB. Both directions walk the pixels with one running pointer, which works
 * because cairo's rows in this format are exactly four bytes per pixel, without gaps.
 */
#include "bake/art/Canvas.h"

#include <stdexcept>

namespace rivet::bake {

Canvas::Canvas(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy),
      context_(cairo_create(surface()), cairo_destroy) {
  // A context made on a failed surface takes over its error, so this one check covers both.
  if (const auto status = cairo_status(context()); status != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error(cairo_status_to_string(status));
}

Canvas::Canvas(const Image& image) : Canvas(image.width, image.height) {
  uint32_t* out = pixels();
  // For example, a red of 200 at alpha 128 is stored as 200 * 128 / 255 = 100.
  for (const Pixel p : image.pixels)
    *out++ = uint32_t{p.a} << 24 | (p.r * p.a / 255) << 16 | (p.g * p.a / 255) << 8 | (p.b * p.a / 255);
  // Cairo must be told of pixels written behind its back.
  cairo_surface_mark_dirty(surface());
}

Image Canvas::toImage() const {
  Image image(cairo_image_surface_get_width(surface()), cairo_image_surface_get_height(surface()));
  const uint32_t* in = pixels();
  for (Pixel& pixel : image.pixels) {
    const uint32_t argb = *in++;
    const uint8_t alpha = argb >> 24;
    // Undoes the premultiplication, rounding to nearest by adding half the divisor.
    const auto straight = [&](int shift) {
      return static_cast<uint8_t>(((argb >> shift & 255) * 255 + alpha / 2) / alpha);
    };
    // Alpha 0 would divide by zero; such pixels keep the default, transparent black.
    if (alpha > 0)
      pixel = {straight(16), straight(8), straight(0), alpha};
  }
  return image;
}

uint32_t* Canvas::pixels() const {
  // Finishes pending drawing before the memory is touched directly.
  cairo_surface_flush(surface());
  return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface()));
}

} // namespace rivet::bake
