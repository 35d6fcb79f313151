/*
 * Lays its text out only when asked, and again only when the text, the size or the style apart
 * from its colour differs from the cached one. Drawing and measuring keep separate caches, so
 * neither evicts the other's layout.
 */
#include "engine/ui/Label.h"

#include "engine/render/Batcher.h"
#include "engine/text/TextDrawing.h"
#include "engine/text/Translations.h"

namespace rivet::ui {

void Label::setText(std::string text) {
  key_.clear();
  text_ = std::move(text);
}

void Label::setKey(std::string key) {
  key_ = std::move(key);
  text_ = key_.empty() ? "" : translate(key_);
  // Subscribes once. The listener stays after setText, hence its check for an empty key.
  if (!std::exchange(followsLanguage_, true))
    translations().changed.add(this, [this] {
      if (!key_.empty())
        text_ = translate(key_);
    });
}

const TextLayout& Label::layoutIn(Vec2 size) const { return layoutIn(size, shown_); }

float Label::widthWithin(Vec2 size) const { return std::min(size.x, layoutIn(size, measured_).extent.x); }

Rect Label::textBounds(Vec2 size) const {
  if (text_.empty())
    return {};
  const Vec2 extent = glm::min(layoutIn(size).extent, size);
  // The same -1, 0 or 1 a side as the layout's, with y up.
  const Vec2 side{float(int(style.align) - 1), float(1 - int(style.verticalAlign))};
  // With a side of -1, a box 100 wide and a text of 40, the centre lies at -30, so the text runs
  // from -50 to -10.
  return Rect::around(side * (size - extent) / 2.0f, extent);
}

const TextLayout& Label::layoutIn(Vec2 size, Cached& cached) const {
  // White stands in for every colour, so recolouring costs no new layout.
  const TextStyle shape = style.coloured(kWhite);
  if (cached.size != size || cached.text != text_ || cached.style != shape)
    cached = {text_, shape, size, layOutText(text_, shape, size)};
  return cached.layout;
}

void Label::draw(Batcher& batcher, const Spot& spot) const {
  const bool atRest = spot.pose.scale == Vec2{1, 1} && spot.pose.angle == 0;
  drawText(batcher, layoutIn(spot.size), style, spot.placement(), spot.tint,
           atRest ? Lettering::Sharp : Lettering::Scalable);
}

} // namespace rivet::ui
