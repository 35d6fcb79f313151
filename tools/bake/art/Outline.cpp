#include "bake/art/Outline.h"

#include <algorithm>

namespace rivet::bake {
namespace {

/// Narrower strips would cost more in triangles than they save in pixels.
constexpr int kStripWidth = 24;
constexpr int kSmallestArea = 96 * 96;
constexpr double kLeastSaving = 0.1;

/// The visible rows of some columns, and one more each way for the filter. Top is below bottom when there are none.
Rib visibleRows(const Image& image, int left, int right) {
  Rib rows{image.height, 0};
  for (int y = 0; y < image.height; ++y)
    for (int x = left; x < right; ++x)
      if (image.at(x, y).a > 0)
        rows = {std::min(rows.top, y - 1), y + 2};
  return rows;
}

/// The first row from which the same columns are opaque down to `bottom`, with one more for the filter.
int solidRows(const Image& image, int left, int right, int bottom) {
  int solid = bottom;
  while (solid > 0 && std::all_of(image.pixels.begin() + (solid - 1) * image.width + left,
                                  image.pixels.begin() + (solid - 1) * image.width + right,
                                  [](const Pixel& pixel) { return pixel.a == 255; }))
    --solid;
  return std::min(solid + 1, bottom);
}

} // namespace

std::vector<Rib> outlineOf(const Image& padded, int padding) {
  const int width = padded.width - 2 * padding;
  const int height = padded.height - 2 * padding;
  const int strips = width / kStripWidth;
  if (width * height < kSmallestArea || strips < 2)
    return {};

  std::vector<Rib> ribs;
  double covered = 0;
  for (int rib = 0; rib <= strips; ++rib) {
    // A rib that clears both its strips keeps the straight edges to its neighbours clear too.
    const int left = std::max(rib - 1, 0) * width / strips - 1;
    const int right = std::min(rib + 1, strips) * width / strips + 2;
    const Rib rows = visibleRows(padded, padding + left, padding + right);
    const int top = std::clamp(rows.top - padding, 0, height);
    const int bottom = std::clamp(rows.bottom - padding, top, height);
    const int solid = solidRows(padded, padding + left, padding + right, padding + bottom + 1) - padding;
    ribs.push_back({top, bottom, std::clamp(solid, top, bottom)});
    covered += double(ribs.back().bottom - top) / height / (strips + 1);
  }
  return covered <= 1 - kLeastSaving ? ribs : std::vector<Rib>();
}

} // namespace rivet::bake
