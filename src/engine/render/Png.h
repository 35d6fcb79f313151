#pragma once

#include "engine/render/Bitmap.h"

#include <string>

namespace rivet {

/// The bytes of a PNG file without alpha. It is not compressed, which would take several frames' time.
/// Empty when it fails.
std::string encodePng(const Bitmap& bitmap);

} // namespace rivet
