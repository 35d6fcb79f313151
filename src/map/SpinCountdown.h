#pragma once

#include <optional>
#include <string>

namespace rivet {

/// "HH:mm:ss" until the wheel of fortune can be spun without coins; nothing when it can be now.
std::optional<std::string> timeToNextSpin();

} // namespace rivet
