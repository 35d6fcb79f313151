/*
 * Draws the sprites whose names share a prefix onto one grey sheet, each under its name. The
 * sprites are read from the atlas manifests and rendered in parallel, then flow assigns each a
 * cell, and the cells decide how large the sheet is. Sprites, pictures and cells share one index
 * throughout.
 */
#include "bake/Parallel.h"
#include "bake/art/Atlas.h"
#include "bake/art/Canvas.h"
#include "bake/art/Manifest.h"

#include <fmt/core.h>

#include <utility>

namespace rivet::bake {
namespace {

constexpr int kSheetWidth = 2000;
constexpr int kGap = 12;
constexpr int kFontSize = 12;
constexpr int kLabelHeight = 18;
// An estimate of a monospace letter's advance: a name of 10 bytes reserves 73 pixels.
constexpr double kLetterWidth = 0.61 * kFontSize;

/// Lays the pictures out in rows, like words on a page.
std::vector<Rect> flow(const std::vector<Sprite>& sprites, const std::vector<Image>& pictures) {
  std::vector<Rect> cells;
  int x = kGap, y = kGap, rowHeight = 0;
  for (size_t i = 0; i < sprites.size(); ++i) {
    const int width = std::max(pictures[i].width, static_cast<int>(sprites[i].name.size() * kLetterWidth));
    // The first cell of a row is exempt, so a picture wider than the sheet gets a row to itself
    // instead of wrapping forever. Two cells of 900 start at 12 and 924; a third would end at 2736
    // and wraps.
    if (x > kGap && x + width > kSheetWidth) {
      x = kGap;
      y += std::exchange(rowHeight, 0) + kGap;
    }
    cells.push_back({x, y, width, pictures[i].height + kLabelHeight});
    rowHeight = std::max(rowHeight, cells.back().height);
    x += width + kGap;
  }
  return cells;
}

} // namespace

void writePreview(const fs::path& atlasFolder, const std::string& prefix, const Cache& cache, const fs::path& png) {
  auto sprites = readManifests(atlasFolder);
  std::erase_if(sprites, [&](const Sprite& sprite) { return !sprite.name.starts_with(prefix); });
  if (sprites.empty())
    throw Error({atlasFolder}, fmt::format("no sprite's name starts with '{}'", prefix));

  // Sized beforehand, because the parallel calls each write only their own element.
  std::vector<Image> pictures(sprites.size());
  inParallel(sprites.size(), [&](size_t i) {
    const Image image = sprites[i].render(cache);
    pictures[i] = cutOut(image, visibleBounds(image), 0, false);
  });

  const auto cells = flow(sprites, pictures);
  int width = 0, height = 0;
  for (const Rect& cell : cells) {
    width = std::max(width, cell.x + cell.width + kGap);
    height = std::max(height, cell.y + cell.height + kGap);
  }
  const Canvas sheet(width, height);
  cairo_t* pen = sheet.context();
  cairo_set_source_rgb(pen, 0.5, 0.5, 0.5);
  cairo_paint(pen);
  cairo_select_font_face(pen, "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(pen, kFontSize);
  for (size_t i = 0; i < cells.size(); ++i) {
    const Canvas picture(pictures[i]);
    // The picture starts 18 pixels down its cell and the text's baseline lies at 12, which leaves
    // 6 for descenders.
    cairo_set_source_surface(pen, picture.surface(), cells[i].x, cells[i].y + kLabelHeight);
    cairo_paint(pen);
    // The picture was the pen's source until here, so the text needs its colour set anew.
    cairo_set_source_rgb(pen, 1, 1, 1);
    cairo_move_to(pen, cells[i].x, cells[i].y + kFontSize);
    cairo_show_text(pen, sprites[i].name.c_str());
  }
  if (cairo_surface_write_to_png(sheet.surface(), png.c_str()) != CAIRO_STATUS_SUCCESS)
    throw Error({png}, "cannot be written");
}

} // namespace rivet::bake
