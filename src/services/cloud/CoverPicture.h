#pragma once

#include <string>

namespace rivet {

/// The middle of the screen as a PNG file of 1024 x 700, or nothing when it cannot be made.
std::string takeCoverPicture();

} // namespace rivet
