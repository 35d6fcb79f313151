#include "services/cloud/CoverPicture.h"

#include "engine/render/Display.h"
#include "engine/render/Png.h"

namespace rivet {

std::string takeCoverPicture() {
  const Bitmap screen = takePicture();
  if (screen.pixels.empty())
    return {};
  Bitmap cover({1024, 700});
  const Vec2 ratio = Vec2(screen.size) / Vec2(cover.size);
  const float step = std::min(ratio.x, ratio.y);
  const Vec2 corner = (Vec2(screen.size) - Vec2(cover.size) * step) / 2.0f;
  for (int y = 0; y < cover.size.y; ++y)
    for (int x = 0; x < cover.size.x; ++x) {
      const IVec2 source = glm::clamp(IVec2(corner + (Vec2(x, y) + 0.5f) * step), IVec2(0), screen.size - 1);
      cover.at(x, y) = screen.at(source.x, source.y);
    }
  return encodePng(cover);
}

} // namespace rivet
