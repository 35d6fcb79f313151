#pragma once

#include <string>
#include <string_view>
#include <vector>

// A text about a number may list its plural forms, as in "Do a flip|Do * flips", where "*" stands for the number.

namespace rivet {

/// At least one.
std::vector<std::string_view> pluralForms(std::string_view text);
/// Three (one, few, many) in Polish, Russian and Ukrainian; otherwise two (one, other).
std::size_t pluralFormCount(std::string_view language);

/// The form of `key`'s text that suits `count` in the current language, with the number filled in.
std::string translateCount(std::string_view key, int count);

} // namespace rivet
