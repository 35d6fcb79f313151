#pragma once

#include "engine/render/Renderer.h"
#include "engine/text/TextLayout.h"

namespace rivet {

/// Text in the world, centred on its object. The style's size is in world units, and `color` tints it.
class TextRenderer final : public Renderer {
public:
  explicit TextRenderer(const TextStyle& style) : style_(style) {}

  const std::string& text() const { return text_; }
  /// It is never wrapped or shrunk.
  void setText(std::string text);

  Rect bounds() const override;
  void draw(Batcher& batcher, const View& view) const override;

private:
  TextStyle style_;
  std::string text_;
  TextLayout layout_;
};

} // namespace rivet
