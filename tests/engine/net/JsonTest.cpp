/*
 * Checks the JSON reader, which answers bad lookups with empty values instead of errors, and the
 * text encodings beside it.
 */
#include "engine/net/Json.h"

#include "engine/net/Encoding.h"

#include <gtest/gtest.h>

namespace rivet {
namespace {

TEST(JsonTest, KeepsTheOrderAndReadsWhatIsAbsentAsEmpty) {
  // The key a comes twice: the items keep both, while a lookup finds the later 8x, which is no
  // whole number.
  const auto document = Json::parse(R"({"z": [1, {"deep": "é"}], "a": "7", "yes": true, "huge": 1e30, "a": "8x"})");
  ASSERT_TRUE(document);
  EXPECT_EQ(document->items()[0].key(), "z");
  EXPECT_EQ(document->items()[1].integer(), 7);
  EXPECT_EQ((*document)["z"].items()[1]["deep"].text(), "é");
  EXPECT_EQ((*document)["yes"].integer(), 1);
  for (const char* key : {"a", "huge", "z", "absent"})
    EXPECT_FALSE((*document)[key].integer()) << key;
  EXPECT_TRUE((*document)["absent"]["deeper"].isNull());
}

TEST(JsonTest, RefusesWhatIsNotJson) {
  // The last text is well formed but nested 100000 deep, and must be refused.
  for (const std::string& text : std::vector<std::string>{"", "<html>", R"({"a": 1)", "{} {}",
                                                          std::string(100'000, '[') + std::string(100'000, ']')})
    EXPECT_FALSE(Json::parse(text)) << text.substr(0, 20);
}

TEST(EncodingTest, EscapesAndDigests) {
  // Bytes are escaped one by one, so é becomes two escapes.
  EXPECT_EQ(escapeUrl("a b+c/é~\n"), "a+b%2Bc%2F%C3%A9~%0A");
  EXPECT_EQ(md5Hex("363"), "00411460f7c92d2124a67ea0f4cb5f85");
}

} // namespace
} // namespace rivet
