/*
 * Checks how a text is split at commas, including empty pieces.
 */
#include "engine/core/SplitText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace rivet {
namespace {

using testing::ElementsAreArray;

TEST(SplitText, KeepsEmptyPiecesButGivesNoneForAnEmptyText) {
  // Each comma adds a piece, so a lone comma gives two empty ones; only the empty text gives none.
  const struct {
    std::string_view text;
    std::vector<std::string_view> pieces;
  } cases[] = {
      {"", {}},          {"A-1", {"A-1"}}, {"A-1,B-2,C-3", {"A-1", "B-2", "C-3"}}, {"a,,b", {"a", "", "b"}},
      {"a,", {"a", ""}}, {",", {"", ""}},
  };
  for (const auto& [text, pieces] : cases)
    EXPECT_THAT(splitText(text, ','), ElementsAreArray(pieces)) << '"' << text << '"';
}

} // namespace
} // namespace rivet
