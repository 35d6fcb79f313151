#pragma once

#include <string>
#include <string_view>

namespace rivet {

/// A malformed sequence becomes one replacement character.
std::u32string decodeUtf8(std::string_view text);

/// For the Latin and Cyrillic letters of our languages. Turkish keeps the dot on its capital i.
std::u32string toCapitals(std::u32string_view text, bool turkish);

/// After a space or a hyphen, and between Chinese or Japanese characters except beside clinging punctuation.
bool canBreakBetween(char32_t before, char32_t after);

} // namespace rivet
