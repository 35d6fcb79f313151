#pragma once

#include <string>

namespace rivet::platform {

/// Hands an address to the system's browser or mail program. Tests and tools only log it.
void openLink(const std::string& address);

} // namespace rivet::platform
