#pragma once

#include <functional>

namespace rivet {

/// Takes a copy, because the callback may make a new request, which overwrites the slot that holds it.
template <class... Args> void runIfSet(std::function<void(Args...)> slot, Args... args) {
  if (slot)
    slot(args...);
}

} // namespace rivet
