#pragma once

#include <string_view>
#include <vector>

namespace rivet {

/// The pieces of `text` between its separators, empty ones included: "a,,b" has three and "a," two. An empty text has
/// none. They point into `text`.
inline std::vector<std::string_view> splitText(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t start = 0; !text.empty();) {
    const std::size_t end = text.find(separator, start);
    pieces.push_back(text.substr(start, end - start));
    if (end == std::string_view::npos)
      break;
    start = end + 1;
  }
  return pieces;
}

} // namespace rivet
