/*
 * Numbers layer names in order of first use, with "Default" as 0.
 */
#include "engine/core/Layer.h"

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <string>

namespace rivet {
namespace {

constexpr std::size_t kMaxLayers = 32;

// A deque, because appending leaves the strings in place and views from `Layer::name` stay valid.
std::deque<std::string>& names() {
  static std::deque<std::string> known{"Default"};
  return known;
}

} // namespace

Layer::Layer(std::string_view name) {
  auto& known = names();
  // An unknown name gives the current count, which becomes its index.
  index_ = std::uint8_t(std::ranges::find(known, name) - known.begin());
  if (index_ == kMaxLayers)
    throw std::length_error("too many layers");
  if (index_ == known.size())
    known.emplace_back(name);
}

std::string_view Layer::name() const { return names()[index_]; }

} // namespace rivet
