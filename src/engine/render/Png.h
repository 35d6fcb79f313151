#pragma once

#include "engine/render/Bitmap.h"

#include <string>

namespace rivet {

/// The bytes of a PNG file, made quickly rather than small. Empty when it fails.
std::string encodePng(const Bitmap& bitmap);

} // namespace rivet
