/*
 * Gives each tracked object a slot with a generation number and recycles slots through a free
 * list, so that a handle notices its target's death by comparing numbers.
 */
#include "engine/core/Handle.h"

#include <stdexcept>

namespace rivet {
namespace {

struct Slots {
  std::vector<std::uint32_t> generations;
  std::vector<std::uint32_t> unused;
};

Slots& slots() {
  static Slots table;
  return table;
}

} // namespace

std::uint32_t* Tracked::generations_ = nullptr;

Tracked::Tracked() {
  Slots& table = slots();
  if (table.unused.empty()) {
    slot_ = std::uint32_t(table.generations.size());
    table.generations.push_back(0);
    // Growing may move the array, so the pointer that handles read through is fetched again.
    generations_ = table.generations.data();
  } else {
    slot_ = table.unused.back();
    table.unused.pop_back();
  }
}

Tracked::~Tracked() {
  ++generations_[slot_];
  slots().unused.push_back(slot_);
}

void Tracked::throwEmptyHandle() { throw std::logic_error("an empty handle was used"); }

} // namespace rivet
