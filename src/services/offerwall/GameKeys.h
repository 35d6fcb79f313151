#pragma once

#include <string>

// The games that share the offer wall. One that is not among them has the empty key and the empty identifier.
namespace rivet {

std::string gameKeyOf(std::string_view bundle);
std::string bundleOf(std::string_view gameKey);
std::string ownGameKey();

} // namespace rivet
