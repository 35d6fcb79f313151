#include "engine/render/Png.h"

#include <png.h>

namespace rivet {

std::string encodePng(const Bitmap& bitmap) {
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = png_uint_32(bitmap.size.x),
                  .height = png_uint_32(bitmap.size.y),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string bytes(size, '\0');
  const bool written = png_image_write_to_memory(&image, bytes.data(), &size, 0, bitmap.pixels.data(), 0, nullptr);
  bytes.resize(written ? size : 0);
  return bytes;
}

} // namespace rivet
