#pragma once

#include <string>

namespace rivet {

/// What is on the screen, as a PNG file of 1024 x 700; empty when it cannot be made. It takes several frames' time.
std::string takeCoverPicture();

} // namespace rivet
