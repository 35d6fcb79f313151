#include "engine/render/Texture.h"

namespace rivet {

void Texture::update(const Bitmap& part, IVec2 topLeft) {
  bitmap_.paste(part, topLeft);
  const Rect changed = Rect{topLeft, topLeft + part.size}.intersected({{}, size()});
  if (changed.size().x > 0 && changed.size().y > 0)
    stale_ = stale_ ? stale_->united(changed) : changed;
}

} // namespace rivet
