/*
 * Fills pages one after another with stb_rect_pack until no rectangle is left waiting. packPages
 * tries a page at full width and then ever narrower ones, each through packPage, which packs the
 * shared rectangle along with the rest. What the chosen page took leaves the waiting list, and the
 * remainder goes on to the next page.
 */
#include "bake/art/Packer.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <stdexcept>

namespace rivet::bake {
namespace {

// No key of `sizes` may have this value, or its rectangle would be taken for the shared one.
constexpr int kSharedId = -1;
constexpr int kWidthStep = 64;

stbrp_rect request(int id, Rect size) {
  stbrp_rect rect{};
  rect.id = id;
  rect.w = size.width;
  rect.h = size.height;
  return rect;
}

/// Packs the shared rectangle and as many of the others as fit.
PageLayout packPage(std::vector<stbrp_rect> rects, Rect shared, int width, int height) {
  // With one node per column the packer need not round widths up.
  std::vector<stbrp_node> nodes(width);
  stbrp_context context;
  stbrp_init_target(&context, width, height, nodes.data(), width);
  rects.push_back(request(kSharedId, shared));
  stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));
  // The packer hands the rectangles back in their given order, so the shared one is still last.
  if (!rects.back().was_packed) {
    // Make room by leaving the last rectangle for another page.
    rects.resize(rects.size() - 2);
    return packPage(std::move(rects), shared, width, height);
  }

  PageLayout page;
  for (const auto& rect : rects) {
    if (!rect.was_packed)
      continue;
    (rect.id == kSharedId ? page.shared : page.places[rect.id]) = {rect.x, rect.y, rect.w, rect.h};
    page.width = std::max(page.width, rect.x + rect.w);
    page.height = std::max(page.height, rect.y + rect.h);
  }
  return page;
}

} // namespace

std::vector<PageLayout> packPages(const std::map<int, Rect>& sizes, Rect shared, int largestSide) {
  std::vector<stbrp_rect> waiting;
  waiting.reserve(sizes.size());
  for (const auto& [id, size] : sizes)
    waiting.push_back(request(id, size));

  std::vector<PageLayout> pages;
  while (!waiting.empty()) {
    PageLayout best = packPage(waiting, shared, largestSide, largestSide);
    if (best.places.empty())
      throw std::runtime_error("a sprite fills a whole page; make it a little smaller");
    // A narrower page must hold everything still waiting, so a page that leaves some over keeps
    // the full width. The areas compared are those in use, not those offered.
    for (int width = largestSide - kWidthStep; width > 0; width -= kWidthStep) {
      PageLayout page = packPage(waiting, shared, width, largestSide);
      if (page.places.size() == waiting.size() && page.width * page.height < best.width * best.height)
        best = std::move(page);
    }
    std::erase_if(waiting, [&](const stbrp_rect& rect) { return best.places.contains(rect.id); });
    pages.push_back(std::move(best));
  }
  return pages;
}

} // namespace rivet::bake
