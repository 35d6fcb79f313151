/*
 * Picks the known name that the fewest single-letter edits, ignoring case, separate from a given
 * one, and words an error with it as a hint.
 */
#include "engine/core/NearestName.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <utility>

namespace rivet {
namespace {

char lower(char c) { return char(std::tolower(static_cast<unsigned char>(c))); }

// Works in a single row: after round i, row[j] is the cost of turning the first i letters of `a`
// into the first j of `b`.
std::size_t editDistance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j)
    row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    // Holds the previous round's value at j - 1, which the row itself has already overwritten.
    std::size_t diagonal = std::exchange(row[0], i);
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t replaced = diagonal + (lower(a[i - 1]) == lower(b[j - 1]) ? 0 : 1);
      diagonal = std::exchange(row[j], std::min({row[j] + 1, row[j - 1] + 1, replaced}));
    }
  }
  return row[b.size()];
}

} // namespace

std::string nearestName(std::string_view name, const std::vector<std::string>& known) {
  // A slip changes a few letters; a wholly different word is no hint.
  std::size_t best = std::max<std::size_t>(2, name.size() / 3) + 1;
  // The limit is exclusive: 12 letters start `best` at 5, so 4 edits still pass; 5 letters allow
  // 2. Of equally close names the first wins.
  std::string nearest;
  for (const std::string& candidate : known)
    if (const std::size_t distance = editDistance(name, candidate); distance < best) {
      best = distance;
      nearest = candidate;
    }
  return nearest;
}

std::string noSuch(std::string_view noun, std::string_view name, const std::vector<std::string>& known) {
  const std::string nearest = nearestName(name, known);
  return nearest.empty() ? fmt::format("no such {}", noun) : fmt::format("no such {}; did you mean {}?", noun, nearest);
}

} // namespace rivet
