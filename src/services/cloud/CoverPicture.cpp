#include "services/cloud/CoverPicture.h"

#include "engine/core/World.h"
#include "engine/render/Display.h"
#include "engine/render/Png.h"

namespace rivet {
namespace {

constexpr IVec2 kCoverSize{1024, 700};

/// Drawing at the cover's own size costs the same on any screen, and needs no scaling.
struct CoverSizedScreen {
  const IVec2 realSize = std::exchange(world().screenSize, kCoverSize);
  ~CoverSizedScreen() { world().screenSize = realSize; }
};

} // namespace

std::string takeCoverPicture() {
  const CoverSizedScreen screen;
  return encodePng(takePicture());
}

} // namespace rivet
