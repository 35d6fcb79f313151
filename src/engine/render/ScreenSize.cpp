/*
 * Turns a text of two whole numbers joined by an x into a size, or throws.
 */
#include "engine/render/ScreenSize.h"

#include <fmt/core.h>

#include <cstdio>
#include <stdexcept>

namespace rivet {

IVec2 parseScreenSize(const std::string& text) {
  constexpr int kSmallest = 160, kLargest = 8192;
  IVec2 size{};
  char extra = 0;
  // The final %c catches leftovers: "1280x720p" fills three fields and is refused.
  if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &extra) != 2 ||
      glm::clamp(size, kSmallest, kLargest) != size)
    throw std::invalid_argument(
        fmt::format("\"{}\" is not a size such as 1280x720, each side from {} to {}", text, kSmallest, kLargest));
  return size;
}

} // namespace rivet
