#pragma once

#include <string>

namespace rivet {

/// The middle of what is on the screen, as a PNG file of 1024 x 700; empty when it cannot be made.
std::string takeCoverPicture();

} // namespace rivet
