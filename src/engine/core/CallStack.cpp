/*
 * Lists the calls under way as text, at most 32 of them.
 */
#include "engine/core/CallStack.h"

#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <memory>

namespace rivet {

std::vector<std::string> callStack() {
  std::array<void*, 32> calls;
  const int count = backtrace(calls.data(), int(calls.size()));
  // One free releases the array and its strings together; a null result gives an empty list.
  const std::unique_ptr<char*, decltype(&std::free)> lines(backtrace_symbols(calls.data(), count), std::free);
  return {lines.get(), lines.get() + (lines ? count : 0)};
}

} // namespace rivet
