/*
 * Lays the text out once, when it is set, and draws that stored layout at the object's pose.
 */
#include "engine/text/TextRenderer.h"

#include "engine/core/Object.h"
#include "engine/text/TextDrawing.h"

namespace rivet {

void TextRenderer::setText(std::string text) {
  constexpr float kAmpleRoom = 1000;
  text_ = std::move(text);
  // The inner layout has ample room and only measures; the outer one aligns the lines in a box of
  // just that extent.
  layout_ = layOutText(text_, style_, layOutText(text_, style_, Vec2(kAmpleRoom * style_.size)).extent);
}

Rect TextRenderer::bounds() const { return toWorld(Rect::around({}, layout_.extent)); }

void TextRenderer::draw(Batcher& batcher, const View& view) const {
  drawText(batcher, layout_, style_, view.place(object().pose()), color, Lettering::Scalable);
}

} // namespace rivet
