#pragma once

#include <string>
#include <vector>

namespace rivet {

/// A line for each call under way, the innermost first. `addr2line` turns their offsets into source lines.
std::vector<std::string> callStack();

} // namespace rivet
