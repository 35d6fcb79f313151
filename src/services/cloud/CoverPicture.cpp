/*
 * Fits a picture of the screen to the cover's fixed size and encodes it as PNG.
 */
#include "services/cloud/CoverPicture.h"

#include "engine/render/Display.h"
#include "engine/render/Png.h"

namespace rivet {
namespace {

constexpr IVec2 kCoverSize{1024, 700};

} // namespace

std::string takeCoverPicture() { return encodePng(takePicture().covering(kCoverSize)); }

} // namespace rivet
