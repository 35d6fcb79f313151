#include "bake/art/Manifest.h"

#include "bake/Cache.h"
#include "bake/Files.h"
#include "bake/Table.h"
#include "bake/Variants.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace rivet::bake {
namespace {

/// Larger than a page, because the margins may yet be trimmed.
constexpr int kLargestRendering = 4 * kPageSize;

class ManifestReader {
public:
  explicit ManifestReader(const fs::path& file) : folder_(file.parent_path()), document_(parseToml(file)) {}

  void readInto(std::vector<Sprite>& sprites) {
    root_.allow({"unit", "density", "own_page", "sprite", "sheet"});
    for (const Table& entry : root_.tables("sprite")) {
      entry.allow({"name", "file", "each", "layers", "colours", "area", "pivot", "border", "tile", "own_page", "unit",
                   "density"});
      for (const Variant& variant : variantsOf(entry)) {
        Sprite& sprite = sprites.emplace_back(readCommon(entry, variant));
        sprite.name = variant.fill(entry.text("name"));
        sprite.view.layers = readLayers(entry, variant, *sprite.drawing);
      }
    }
    for (const Table& entry : root_.tables("sheet")) {
      entry.allow({"file", "prefix", "colours", "area", "pivot", "border", "tile", "own_page", "unit", "density"});
      const Sprite common = readCommon(entry, {});
      for (const auto& layer : common.drawing->layers()) {
        Sprite& sprite = sprites.emplace_back(common);
        sprite.name = entry.text("prefix", "") + layer;
        sprite.view.layers = {layer};
      }
    }
  }

private:
  Sprite readCommon(const Table& entry, const Variant& variant) {
    Sprite sprite;
    sprite.where = entry.where();
    sprite.drawing = drawing(entry, variant.fill(entry.text("file")));
    sprite.tile = entry.flag("tile");
    sprite.ownPage = entry.flag("own_page") || root_.flag("own_page");
    sprite.density = inherited(entry, "density");

    const Table colours = entry.table("colours");
    for (const auto& from : colours.keys())
      sprite.view.colours[variant.fill(from)] = variant.fill(colours.text(from));

    View& view = sprite.view;
    const auto area = entry.numbers("area", 4);
    view.area = area.empty() ? sprite.drawing->viewBox() : Area{area[0], area[1], area[2], area[3]};
    const double scale = sprite.density / inherited(entry, "unit");
    for (const double side : {view.area.width, view.area.height})
      if (side <= 0 || side * scale > kLargestRendering)
        throw Error(entry.where("area"), fmt::format("a side of {:.0f} pixels is out of range", side * scale));
    view.width = std::max(1, static_cast<int>(std::lround(view.area.width * scale)));
    view.height = std::max(1, static_cast<int>(std::lround(view.area.height * scale)));

    const double scaleX = view.width / view.area.width;
    const double scaleY = view.height / view.area.height;
    const auto pivot = entry.numbers("pivot", 2);
    sprite.pivotX = pivot.empty() ? view.width / 2.0 : (pivot[0] - view.area.x) * scaleX;
    sprite.pivotY = pivot.empty() ? view.height / 2.0 : (pivot[1] - view.area.y) * scaleY;
    if (const auto border = entry.numbers("border", 4); !border.empty())
      sprite.border = {border[0] * scaleX, border[1] * scaleY, border[2] * scaleX, border[3] * scaleY};
    return sprite;
  }

  static std::vector<std::string> readLayers(const Table& entry, const Variant& variant, const Drawing& drawing) {
    if (!entry.has("layers"))
      return drawing.layers();
    std::vector<std::string> layers;
    for (const auto& pattern : entry.texts("layers")) {
      std::string layer = variant.fill(pattern);
      const bool optional = layer.ends_with('?');
      if (optional)
        layer.pop_back();
      if (std::ranges::count(drawing.layers(), layer) > 0)
        layers.push_back(layer);
      else if (!optional)
        throw Error(entry.where("layers"), fmt::format("unknown layer '{}'", layer));
    }
    return layers;
  }

  double inherited(const Table& entry, std::string_view key) const {
    const double value = entry.number(key, root_.number(key, 0));
    if (value <= 0)
      throw Error(entry.where(key), fmt::format("'{}' must be given, and above 0", key));
    return value;
  }

  std::shared_ptr<const Drawing> drawing(const Table& entry, const std::string& name) {
    auto& drawing = drawings_[name];
    if (!drawing) {
      if (!fs::is_regular_file(folder_ / name))
        throw Error(entry.where("file"), fmt::format("there is no file '{}'", name));
      drawing = std::make_shared<Drawing>(folder_ / name);
    }
    return drawing;
  }

  fs::path folder_;
  toml::table document_;
  Table root_{document_};
  std::map<std::string, std::shared_ptr<const Drawing>> drawings_;
};

} // namespace

Image Sprite::render(const Cache& cache) const {
  return unpackImage(cache.fetch(drawing->key(view), [this] { return packImage(drawing->render(view)); }));
}

std::vector<Sprite> readManifests(const fs::path& folder) {
  std::vector<Sprite> sprites;
  for (const auto& file : filesBelow(folder, ".toml"))
    ManifestReader(file).readInto(sprites);
  return sprites;
}

} // namespace rivet::bake
