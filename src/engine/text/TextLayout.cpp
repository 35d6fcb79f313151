#include "engine/text/TextLayout.h"

#include "engine/core/World.h"
#include "engine/text/Font.h"
#include "engine/text/Translations.h"
#include "engine/text/Unicode.h"

namespace rivet {
namespace {

constexpr float kSmallestScale = 0.4f;
constexpr float kShrinkStep = 0.96f;
/// So that a box made exactly as wide as a text still holds it after rounding.
constexpr float kTolerance = 1.001f;

/// Widths and heights in this file are parts of the font size.
struct Line {
  std::u32string_view text;
  float width = 0;
  /// Its end and the start of the next line are parts of one word.
  bool splitsWord = false;
};

/// Takes as many words as fit, but at least one, off the front of `rest`.
Line takeLine(std::u32string_view& rest, float maxWidth, Font& font) {
  Line line, candidate;
  std::size_t taken = 0;
  float pen = 0;
  for (std::size_t i = 0; i < rest.size(); ++i) {
    if (rest[i] == '\n') {
      taken = i + 1;
      break;
    }
    pen += font.advance(rest[i]);
    if (rest[i] != ' ')
      candidate = {rest.substr(0, i + 1), pen};
    if (candidate.width > maxWidth && taken > 0)
      break;
    if (i + 1 == rest.size() || rest[i + 1] == '\n' || canBreakBetween(rest[i], rest[i + 1])) {
      line = candidate;
      taken = i + 1;
    }
  }
  if (taken > 0 && taken < rest.size()) {
    const std::size_t end = rest[taken - 1] == '\n' ? taken - 1 : taken;
    line.splitsWord = end > 0 && splitsWord(rest[end - 1], rest[taken]);
  }
  rest.remove_prefix(taken);
  return line;
}

std::vector<Line> wrap(std::u32string_view text, float maxWidth, Font& font) {
  std::vector<Line> lines;
  while (!text.empty())
    lines.push_back(takeLine(text, maxWidth, font));
  return lines;
}

/// As `wrap`, but as narrow as the same number of lines allows, so that the last line is not left with a word or two.
std::vector<Line> wrapEvenly(std::u32string_view text, float maxWidth, Font& font) {
  std::vector<Line> lines = wrap(text, maxWidth, font);
  if (lines.size() < 2)
    return lines;
  const float widest = std::ranges::max(lines, {}, &Line::width).width;
  float low = widest / float(lines.size()), high = widest;
  for (int step = 0; step < 12; ++step) {
    const float middle = (low + high) / 2;
    std::vector<Line> narrower = wrap(text, middle, font);
    if (narrower.size() == lines.size() && std::ranges::max(narrower, {}, &Line::width).width <= middle) {
      high = middle;
      lines = std::move(narrower);
    } else {
      low = middle;
    }
  }
  return lines;
}

Vec2 extentOf(const std::vector<Line>& lines, float outline) {
  return {std::ranges::max(lines, {}, &Line::width).width + 2 * outline,
          1 + float(lines.size() - 1) * Font::kLineHeight};
}

/// -1, 0 or 1 for the first, middle or last kind of alignment.
float side(auto alignment) { return float(int(alignment) - 1); }

void placeGlyphs(TextLayout& layout, const std::vector<Line>& lines, const TextStyle& style, Vec2 box, Font& font) {
  const float top = layout.extent.y / 2 - side(style.verticalAlign) * (box.y - layout.extent.y) / 2;
  float baseline = top - layout.size * (1 + Font::kCapitalHeight) / 2;
  for (const Line& line : lines) {
    const float width = line.width * layout.size;
    float x = side(style.align) * ((box.x - width) / 2 - style.outline * layout.size) - width / 2;
    for (const char32_t character : line.text) {
      if (!font.has(character) && layout.missing == 0)
        layout.missing = character;
      if (character != ' ')
        layout.glyphs.push_back({character, {x, baseline}});
      x += font.advance(character) * layout.size;
    }
    baseline -= Font::kLineHeight * layout.size;
  }
}

} // namespace

TextLayout layOutText(std::string_view text, const TextStyle& style, Vec2 box) {
  TextLayout layout;
  layout.size = style.size;
  if (text.empty())
    return layout;
  std::u32string characters = decodeUtf8(text);
  if (style.capitals)
    characters = toCapitals(characters, translations().language() == "tr-TR");

  Font& font = service<Font>();
  const Vec2 room = box * kTolerance;
  std::vector<Line> lines;
  for (;; layout.size *= kShrinkStep) {
    lines = wrap(characters, room.x / layout.size - 2 * style.outline, font);
    layout.extent = extentOf(lines, style.outline) * layout.size;
    layout.fits = layout.extent.x <= room.x && layout.extent.y <= room.y;
    if (layout.fits || layout.size <= style.size * kSmallestScale)
      break;
  }
  if (layout.fits)
    lines = wrapEvenly(characters, room.x / layout.size - 2 * style.outline, font);
  layout.lines = int(lines.size());
  layout.breaksWord = std::ranges::any_of(lines, &Line::splitsWord);
  placeGlyphs(layout, lines, style, box, font);
  return layout;
}

} // namespace rivet
