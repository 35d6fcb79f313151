#pragma once

#include "engine/core/Math.h"
#include "engine/text/TextStyle.h"

#include <string_view>
#include <vector>

namespace rivet {

/// Text set in a box whose centre is the origin, y up.
struct TextLayout {
  struct Glyph {
    char32_t character;
    /// On the baseline.
    Vec2 pen;
  };

  std::vector<Glyph> glyphs;
  /// The font size after shrinking.
  float size = 0;
  /// Of the lines, with their outline.
  Vec2 extent{};
  int lines = 0;
  bool fits = true;
  /// A line ends inside a word: see `splitsWord`.
  bool breaksWord = false;
  /// The first character that no font has, or 0.
  char32_t missing = 0;
};

/// Aligns and wraps the text at the largest size, up to the style's, at which it fits the box without breaking a
/// word. It needs no screen.
TextLayout layOutText(std::string_view text, const TextStyle& style, Vec2 box);

} // namespace rivet
