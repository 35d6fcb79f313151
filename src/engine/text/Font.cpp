#include "engine/text/Font.h"

#include "engine/core/Content.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

#include <utility>

namespace rivet {
namespace {

/// Advances come in whole pixels, so they are read at a size where that is precise enough.
constexpr int kMeasuringSize = 1000;
constexpr float kUnknownAdvance = 0.5f;
/// The fallback has only a regular weight. It is thickened by this part of its size to match the main face.
constexpr float kFallbackThickening = 0.012f;
constexpr char32_t kInfinity = U'∞';

/// The infinity sign stands in for a number in counters, and the typeface's is far smaller than its digits.
float enlargement(char32_t character) { return character == kInfinity ? 2.0f : 1.0f; }

GlyphShape trimmed(const SDL_Surface& surface, IVec2 offset) {
  const auto alphaAt = [&surface](int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
    return std::uint8_t(reinterpret_cast<const std::uint32_t*>(row)[x] >> surface.format->Ashift);
  };
  IVec2 first{surface.w, surface.h}, last{-1, -1};
  for (int y = 0; y < surface.h; ++y)
    for (int x = 0; x < surface.w; ++x)
      if (alphaAt(x, y) != 0) {
        first = glm::min(first, IVec2{x, y});
        last = glm::max(last, IVec2{x, y});
      }
  if (last.x < 0)
    return {};
  GlyphShape shape{last - first + 1, offset + first, {}};
  for (int y = first.y; y <= last.y; ++y)
    for (int x = first.x; x <= last.x; ++x)
      shape.coverage.push_back(alphaAt(x, y));
  return shape;
}

/// Stamps a soft round pen on every covered pixel. Unlike the font library's stroker it takes any radius.
GlyphShape grown(const GlyphShape& shape, float radius) {
  if (radius <= 0 || shape.coverage.empty())
    return shape;
  const int reach = int(std::ceil(radius));
  GlyphShape result{shape.size + 2 * reach, shape.offset - reach, {}};
  result.coverage.resize(result.size.x * result.size.y);
  for (int dy = -reach; dy <= reach; ++dy)
    for (int dx = -reach; dx <= reach; ++dx) {
      const int shortfall = int(255 * std::max(0.0f, glm::length(Vec2(dx, dy)) - radius));
      for (int y = 0; y < shape.size.y && shortfall < 255; ++y) {
        const std::uint8_t* from = &shape.coverage[y * shape.size.x];
        std::uint8_t* to = &result.coverage[(y + reach + dy) * result.size.x + reach + dx];
        for (int x = 0; x < shape.size.x; ++x)
          to[x] = std::uint8_t(std::max<int>(to[x], from[x] - shortfall));
      }
    }
  return result;
}

/// Growing by less than a pixel only blurs, so half-covered pixels are filled in as well.
GlyphShape emboldened(const GlyphShape& shape, float radius) {
  GlyphShape bold = grown(shape, radius);
  for (std::uint8_t& coverage : bold.coverage)
    coverage = std::uint8_t(std::min(255, coverage * 3 / 2));
  return bold;
}

} // namespace

class Font::Face {
public:
  explicit Face(std::string_view file) {
    const std::filesystem::path path = contentPath(file);
    if (TTF_Init() != 0)
      throw std::runtime_error(fmt::format("cannot start the font library: {}", TTF_GetError()));
    font_ = TTF_OpenFont(path.c_str(), size_);
    if (!font_) {
      TTF_Quit();
      throw ContentError(fmt::format("{}: cannot be read as a font", path.string()));
    }
    TTF_SetFontHinting(font_, TTF_HINTING_NONE);
  }

  ~Face() {
    TTF_CloseFont(font_);
    TTF_Quit();
  }

  bool has(char32_t character) const { return TTF_GlyphIsProvided32(font_, character); }

  float advance(char32_t character) {
    setSize(kMeasuringSize);
    int pixels = 0;
    TTF_GlyphMetrics32(font_, character, nullptr, nullptr, nullptr, nullptr, &pixels);
    return float(pixels) / kMeasuringSize;
  }

  GlyphShape rasterise(char32_t character, int size) {
    setSize(size);
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        TTF_RenderGlyph32_Blended(font_, character, {255, 255, 255, 255}), SDL_FreeSurface);
    if (!surface)
      return {};
    // The surface is one line of text, enlarged for a glyph that reaches left of the pen or above the line.
    int left = 0, top = 0;
    TTF_GlyphMetrics32(font_, character, &left, nullptr, nullptr, &top, nullptr);
    return trimmed(*surface, {std::min(left, 0), -std::max(top, TTF_FontAscent(font_))});
  }

private:
  void setSize(int size) {
    if (std::exchange(size_, size) != size)
      TTF_SetFontSize(font_, size);
  }

  TTF_Font* font_ = nullptr;
  int size_ = kMeasuringSize;
};

Font::Font() : main_(std::make_unique<Face>("fonts/main.ttf")) {}
Font::~Font() = default;

const Font::Metrics& Font::metrics(char32_t character) {
  if (const auto known = metrics_.find(character); known != metrics_.end())
    return known->second;
  if (!main_->has(character) && !fallback_)
    fallback_ = std::make_unique<Face>("fonts/fallback.ttc");
  Face* face = main_->has(character) ? main_.get() : fallback_->has(character) ? fallback_.get() : nullptr;
  return metrics_[character] = {face, face ? face->advance(character) * enlargement(character) : kUnknownAdvance};
}

GlyphShape Font::rasterise(char32_t character, int size, float outline) {
  Face* face = metrics(character).face;
  if (!face)
    return {};
  GlyphShape shape = face->rasterise(character, int(float(size) * enlargement(character)));
  if (character == kInfinity)
    shape.offset.y = -int(std::lround((kCapitalHeight * float(size) + float(shape.size.y)) / 2));
  if (face == fallback_.get())
    shape = emboldened(shape, kFallbackThickening * float(size));
  return grown(shape, outline);
}

} // namespace rivet
