#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rivet {

/// Of `known`, the one closest in spelling to `name`, or empty when none is close enough to be a slip.
std::string nearestName(std::string_view name, const std::vector<std::string>& known);
/// "no such <noun>", with "; did you mean <nearest>?" when one of `known` is close. The content readers of the
/// game and of the bake word an unknown key with it.
std::string noSuch(std::string_view noun, std::string_view name, const std::vector<std::string>& known);

} // namespace rivet
