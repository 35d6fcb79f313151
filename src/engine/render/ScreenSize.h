#pragma once

#include "engine/core/Math.h"

#include <string>

namespace rivet {

/// From a text such as "1280x720". Throws std::invalid_argument, with a one-line reason.
IVec2 parseScreenSize(const std::string& text);

} // namespace rivet
