#pragma once

#include <string>
#include <string_view>

namespace rivet {

/// A malformed sequence becomes one replacement character.
std::u32string decodeUtf8(std::string_view text);

/// For the Latin and Cyrillic letters of our languages. Turkish keeps the dot on its capital i.
std::u32string toCapitals(std::u32string_view text, bool turkish);

/// Whether a line that ends between the two cuts a word in two in any of our scripts: inside a run of katakana, before
/// closing punctuation, a small kana or the prolonged sound mark, or after opening punctuation. Two letters of a
/// script written with spaces, Korean among them, may meet at a line break that stands for a space.
bool splitsWord(char32_t before, char32_t after);

/// Where a line may end of itself: after a space or a hyphen, and beside a Chinese or Japanese character, unless
/// that splits a word.
bool canBreakBetween(char32_t before, char32_t after);

} // namespace rivet
