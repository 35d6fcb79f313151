/*
 * Reads an atlas folder's manifests into a flat list of sprites. A `sprite` entry gives one sprite
 * for each variant, and a `sheet` entry one for each layer of its drawing. Both go through the
 * same common step, which finds the drawing and turns lengths from SVG units into baked pixels.
 * Names and layers are filled in afterwards. Pixels are made later, when a sprite is rendered
 * through the cache.
 */
#include "bake/art/Manifest.h"

#include "bake/Cache.h"
#include "bake/Files.h"
#include "bake/Toml.h"
#include "bake/Variants.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace rivet::bake {
namespace {

/// Larger than a page, because the margins may yet be trimmed.
constexpr int kLargestRendering = 4 * kPageSize;

// Reads one manifest. Its defaults and its opened drawings are shared by the entries of that file
// alone.
class ManifestReader {
public:
  explicit ManifestReader(const fs::path& file) : folder_(file.parent_path()), root_(readToml(file)) {}

  // The defaults must be read before any entry, because `inherited` looks them up. One that is
  // missing becomes 0, which `inherited` refuses if an entry needs it.
  void readInto(std::vector<Sprite>& sprites) {
    // What every entry takes unless it says otherwise.
    for (const std::string_view key : {"unit", "density"})
      defaults_[key] = root_.get(key, 0.0);
    ownPage_ = root_.get("own_page", false);
    for (const DataNode& entry : root_.items("sprite")) {
      for (const Variant& variant : variantsOf(entry)) {
        Sprite& sprite = sprites.emplace_back(readCommon(entry, variant));
        sprite.name = variant.fill(entry.get<std::string>("name"));
        // Needs the drawing that the common step has set, to check the layer names against it.
        sprite.view.layers = readLayers(entry, variant, *sprite.drawing);
      }
    }
    for (const DataNode& entry : root_.items("sheet")) {
      // Sheets get an empty variant, so marks in braces stay as they are.
      const Sprite common = readCommon(entry, {});
      for (const auto& layer : common.drawing->layers()) {
        // The copies share one drawing. With the prefix "tree_", layers "a" and "b" become
        // "tree_a" and "tree_b".
        Sprite& sprite = sprites.emplace_back(common);
        sprite.name = entry.get<std::string>("prefix", "") + layer;
        sprite.view.layers = {layer};
      }
    }
    // Stays behind the loops, since the entries are read there.
    root_.requireAllRead();
  }

private:
  Sprite readCommon(const DataNode& entry, const Variant& variant) {
    Sprite sprite;
    sprite.where = whereOf(entry);
    sprite.drawing = drawing(entry["file"], variant.fill(entry.get<std::string>("file")));
    sprite.tile = entry.get("tile", false);
    // An entry can ask for its own page, but cannot take back the file's setting.
    sprite.ownPage = entry.get("own_page", false) || ownPage_;
    sprite.density = inherited(entry, "density");

    for (const DataNode& colour : entry.items("colours"))
      sprite.view.colours[variant.fill(colour.key())] = variant.fill(colour.as<std::string>());

    View& view = sprite.view;
    const auto area = numbersOf(entry, "area", 4);
    view.area = area.empty() ? sprite.drawing->viewBox() : Area{area[0], area[1], area[2], area[3]};
    // Pixels per SVG unit: a density of 100 and a unit of 50 give 2.
    const double scale = sprite.density / inherited(entry, "unit");
    // Checked before the sides become ints and divisors. The limit is 4 * 2048 = 8192 pixels.
    for (const double side : {view.area.width, view.area.height})
      if (side <= 0 || side * scale > kLargestRendering)
        throw Error(whereOf(entry.find("area") ? entry["area"] : entry),
                    fmt::format("a side of {:.0f} pixels is out of range", side * scale));
    view.width = std::max(1, static_cast<int>(std::lround(view.area.width * scale)));
    view.height = std::max(1, static_cast<int>(std::lround(view.area.height * scale)));

    // Taken anew from the rounded size, so that pivot and border fit the real pixels. At a scale
    // of 2, an area 32.2 wide becomes 64 pixels, and a pivot on its right edge lands on 64, not
    // 64.4.
    const double scaleX = view.width / view.area.width;
    const double scaleY = view.height / view.area.height;
    const auto pivot = numbersOf(entry, "pivot", 2);
    // A pivot is a position in the drawing, so the area's origin is subtracted; without one, the
    // sprite turns about its centre. Border values are widths and need no origin.
    sprite.pivotX = pivot.empty() ? view.width / 2.0 : (pivot[0] - view.area.x) * scaleX;
    sprite.pivotY = pivot.empty() ? view.height / 2.0 : (pivot[1] - view.area.y) * scaleY;
    if (const auto border = numbersOf(entry, "border", 4); !border.empty())
      sprite.border = {border[0] * scaleX, border[1] * scaleY, border[2] * scaleX, border[3] * scaleY};
    return sprite;
  }

  static std::vector<std::string> readLayers(const DataNode& entry, const Variant& variant, const Drawing& drawing) {
    // No `layers` key means all layers, whereas an empty list means none.
    if (!entry.find("layers"))
      return drawing.layers();
    std::vector<std::string> layers;
    for (const auto& pattern : textsOf(entry, "layers")) {
      std::string layer = variant.fill(pattern);
      // A trailing '?' lets a layer be missing, which helps when only some variants have it:
      // "hat_{n}?" is skipped where the drawing has no such layer.
      const bool optional = layer.ends_with('?');
      if (optional)
        layer.pop_back();
      if (std::ranges::count(drawing.layers(), layer) > 0)
        layers.push_back(layer);
      else if (!optional)
        entry["layers"].failHere(fmt::format("unknown layer '{}'", layer));
    }
    return layers;
  }

  // Takes the entry's value or else the file's. The error points at the key if the entry has it,
  // and otherwise at the entry.
  double inherited(const DataNode& entry, std::string_view key) const {
    const double value = entry.get(key, defaults_.at(key));
    if (value <= 0)
      (entry.find(key) ? entry[key] : entry).failHere(fmt::format("'{}' must be given, and above 0", key));
    return value;
  }

  std::shared_ptr<const Drawing> drawing(const DataNode& named, const std::string& name) {
    // Creates an empty slot for a new name. The reference lets the code below fill it, so later
    // entries reuse the parsed drawing.
    auto& drawing = drawings_[name];
    if (!drawing) {
      if (!fs::is_regular_file(folder_ / name))
        named.failHere(fmt::format("there is no file '{}'", name));
      drawing = std::make_shared<Drawing>(folder_ / name);
    }
    return drawing;
  }

  // File names in the manifest are relative to this folder.
  fs::path folder_;
  DataNode root_;
  // The keys are views of string literals, which outlive the map; a view of a temporary string
  // would dangle.
  std::map<std::string_view, double> defaults_;
  bool ownPage_ = false;
  std::map<std::string, std::shared_ptr<const Drawing>> drawings_;
};

} // namespace

Image Sprite::render(const Cache& cache) const {
  // The cache deals in packed bytes, so the drawing is packed for it and unpacked on return.
  return unpackImage(cache.fetch(drawing->key(view), [this] { return packImage(drawing->render(view)); }));
}

std::vector<Sprite> readManifests(const fs::path& folder) {
  std::vector<Sprite> sprites;
  // A new reader for each file keeps one manifest's defaults out of the next.
  for (const auto& file : filesBelow(folder, ".toml"))
    ManifestReader(file).readInto(sprites);
  return sprites;
}

} // namespace rivet::bake
