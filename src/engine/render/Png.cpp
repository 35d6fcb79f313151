/*
 * Encodes a bitmap through libpng into a string, row by row, with filtering and compression turned
 * off.
 */
#include "engine/render/Png.h"

#include <png.h>

namespace rivet {
namespace {

// The string travels as libpng's io pointer, set in encodePng.
void append(png_structp png, png_bytep data, std::size_t size) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), size);
}

void write(const Bitmap& bitmap, png_structp png, png_infop info) {
  png_set_IHDR(png, info, bitmap.size.x, bitmap.size.y, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, 0);
  png_write_info(png, info);
  // Pixels take four bytes here and three in the file, so libpng is told to drop the last of each.
  png_set_filler(png, 0, PNG_FILLER_AFTER);
  for (int y = 0; y < bitmap.size.y; ++y)
    png_write_row(png, &bitmap.at(0, y).r);
  png_write_end(png, nullptr);
}

} // namespace

std::string encodePng(const Bitmap& bitmap) {
  std::string bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // An error inside libpng jumps back here with a value other than 0, and the other branch then
  // discards the half-written bytes.
  if (info && setjmp(png_jmpbuf(png)) == 0) {
    png_set_write_fn(png, &bytes, append, [](png_structp) {});
    write(bitmap, png, info);
  } else {
    bytes.clear();
  }
  // Reached on both paths; it accepts the null pointers that a failed creation leaves.
  png_destroy_write_struct(&png, &info);
  return bytes;
}

} // namespace rivet
