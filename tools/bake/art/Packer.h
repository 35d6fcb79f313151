#pragma once

#include "bake/art/Image.h"

#include <map>

namespace rivet::bake {

struct PageLayout {
  int width = 0;
  int height = 0;
  /// Where the rectangle that every page holds lies.
  Rect shared;
  /// By the numbers given to `packPages`.
  std::map<int, Rect> places;
};

/// Spreads rectangles over as few and as small pages as it can. Empty rectangles go on the first page.
/// Each must fit a page together with the shared one.
std::vector<PageLayout> packPages(const std::map<int, Rect>& sizes, Rect shared, int largestSide);

} // namespace rivet::bake
