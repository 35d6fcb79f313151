#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace rivet {

/// How much of each pixel a glyph covers, rows from the top.
struct GlyphShape {
  IVec2 size{};
  /// From the pen on the baseline to the top left corner, y down.
  IVec2 offset{};
  std::vector<std::uint8_t> coverage;
};

/// The game's typeface, and the fallback for Chinese, Japanese and Korean, which is large and opened only when
/// such a character is met. A service.
class Font {
public:
  /// As parts of the font size.
  static constexpr float kCapitalHeight = 0.66f;
  static constexpr float kLineHeight = 1.16f;

  Font();
  ~Font();

  bool has(char32_t character) { return metrics(character).face != nullptr; }
  /// As a part of the font size, so that text measures the same on every screen.
  float advance(char32_t character) { return metrics(character).advance; }
  /// At `size` pixels, grown by `outline` pixels all round. Empty for a space or an unknown character.
  GlyphShape rasterise(char32_t character, int size, float outline);

private:
  class Face;
  struct Metrics {
    Face* face = nullptr;
    float advance = 0;
  };

  const Metrics& metrics(char32_t character);

  std::unique_ptr<Face> main_;
  std::unique_ptr<Face> fallback_;
  std::unordered_map<char32_t, Metrics> metrics_;
};

} // namespace rivet
