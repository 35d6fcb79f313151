/*
 * Turns each art folder into page images and one text index. The folders are taken in order, their
 * manifests read and their sprite names checked against those of earlier folders. An atlas whose
 * key the output still keeps gives back its stored lines. Otherwise its sprites are rendered and
 * cut in parallel, laid out on pages, pasted and written together with their lines. Sprites,
 * cuttings and the places of a layout are tied together by the sprite's position in the vector, so
 * that order must not change on the way.
 */
#include "bake/art/Atlas.h"

#include "bake/Files.h"
#include "bake/Output.h"
#include "bake/Parallel.h"
#include "bake/art/Manifest.h"
#include "bake/art/Outline.h"
#include "bake/art/Packer.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace rivet::bake {
namespace {

/// Raise this when the same sprites should give other pages.
constexpr int kAtlasVersion = 3;
constexpr int kWhiteSide = 4;

/// A sprite's pixels, trimmed and padded for a page.
struct Cutting {
  // In pixels of the untrimmed rendering; all zero for a sprite with nothing visible.
  Rect trimmed;
  // Larger than `trimmed` by the padding on each side: 10 x 6 pixels become 14 x 10.
  Image padded;
  std::vector<Rib> outline;
};

// Renders one sprite and prepares it for a page. Tiles and bordered sprites stay untrimmed,
// because a tile's period and a border's distances are measured from the full edges.
Cutting cut(const Sprite& sprite, const Cache& cache) {
  const Image image = sprite.render(cache);
  const Rect part = sprite.tile || sprite.border ? Rect{0, 0, image.width, image.height} : visibleBounds(image);
  if (part.width == 0)
    return {};
  // The padding counts too: with pages of 2048 and a padding of 2, the longest side that fits is
  // 2044.
  if (const int most = kPageSize - 2 * kSpritePadding; std::max(part.width, part.height) > most)
    throw Error(sprite.where, fmt::format("'{}' is {} x {} pixels and a page holds {}: lower its density", sprite.name,
                                          part.width, part.height, most));
  Cutting cutting{part, cutOut(image, part, kSpritePadding, sprite.tile)};
  // Comes after the padding, so that transparent margin pixels get a colour as well.
  bleedColour(cutting.padded);
  cutting.outline = outlineOf(cutting.padded, kSpritePadding);
  return cutting;
}

// `place` includes the padding, so a sprite placed at 0, 0 is listed at 2, 2. A missing border is
// written as four zeros. Each rib brings its own leading tabs and three fields, so a line without
// ribs ends after the border.
std::string indexLine(const Sprite& sprite, const std::string& page, Rect place, Rect trimmed,
                      const std::vector<Rib>& outline = {}) {
  std::string ribs;
  for (const Rib& rib : outline)
    ribs += fmt::format("\t{}\t{}\t{}", rib.top, rib.bottom, rib.solid);
  return fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{:g}\t{:g}\t{:g}\t{:g}{}\n", sprite.name, page,
                     place.x + kSpritePadding, place.y + kSpritePadding, trimmed.width, trimmed.height, trimmed.x,
                     trimmed.y, sprite.view.width, sprite.view.height, sprite.pivotX, sprite.pivotY, sprite.density,
                     fmt::join(sprite.border.value_or(std::array<double, 4>{}), "\t"), ribs);
}

/// Plain colour is drawn from this block, and so batches with whichever page is in use.
Sprite whiteSprite(const std::string& page) {
  Sprite white;
  // The page's name makes the block's name differ from page to page.
  white.name = "white@" + page;
  white.view.width = white.view.height = kWhiteSide;
  white.pivotX = white.pivotY = kWhiteSide / 2.0;
  white.density = kWhiteSide;
  return white;
}

// Digests what is known before any rendering, so an unchanged atlas is recognised cheaply. The
// index line stands in for name, size, pivot, density and border. Whether there is a border is
// added separately, because the line shows none and four zeros alike.
std::string keyOf(const std::string& atlas, const std::vector<Sprite>& sprites) {
  std::string all = fmt::format("{} {}", kAtlasVersion, atlas);
  for (const auto& sprite : sprites)
    all += fmt::format("{} {} {} {} {}", sprite.drawing->key(sprite.view), sprite.tile, sprite.ownPage,
                       sprite.border.has_value(), indexLine(sprite, "", {}, {}));
  return digest(all);
}

// Group 0 collects the sprites that share pages, and each sprite with `ownPage` opens a group of
// its own. If only sprite 1 of three has it, the groups are {0, 2} and {1}. The map keys are
// sprite indices, by which the caller finds the cuttings again.
std::vector<PageLayout> layOut(const std::vector<Sprite>& sprites, const std::vector<Cutting>& cuttings, Rect white) {
  std::vector<std::map<int, Rect>> groups(1);
  for (int i = 0; i < std::ssize(sprites); ++i)
    (sprites[i].ownPage ? groups.emplace_back() : groups.front())[i] = {0, 0, cuttings[i].padded.width,
                                                                        cuttings[i].padded.height};
  std::vector<PageLayout> pages;
  for (const auto& sizes : groups)
    std::ranges::move(packPages(sizes, white, kPageSize), std::back_inserter(pages));
  return pages;
}

/// Returns the atlas's lines of the index.
std::string bakeAtlas(const std::string& atlas, const std::vector<Sprite>& sprites, const Cache& cache,
                      Output& output) {
  const std::string key = keyOf(atlas, sprites);
  const std::string linesFile = fmt::format("art/.{}.tsv", atlas);
  if (output.keep(key))
    return output.read(linesFile);

  std::vector<Cutting> cuttings(sprites.size());
  // Each task writes just its own element of a vector sized beforehand, so no lock is needed.
  inParallel(sprites.size(), [&](size_t i) { cuttings[i] = cut(sprites[i], cache); });

  // The padding is white as well, so filtering at the block's edge mixes in no other colour.
  const Image white(kWhiteSide + 2 * kSpritePadding, kWhiteSide + 2 * kSpritePadding, {255, 255, 255, 255});
  std::string lines;
  int number = 0;
  for (const auto& layout : layOut(sprites, cuttings, {0, 0, white.width, white.height})) {
    // The number runs on across the groups, so pages of different groups cannot share a name.
    const std::string name = fmt::format("{}_{}.page", atlas, number++);
    Image page(layout.width, layout.height);
    page.paste(white, layout.shared.x, layout.shared.y);
    lines += indexLine(whiteSprite(name), name, layout.shared, {0, 0, kWhiteSide, kWhiteSide});
    for (const auto& [i, place] : layout.places) {
      page.paste(cuttings[i].padded, place.x, place.y);
      lines += indexLine(sprites[i], name, place, cuttings[i].trimmed, cuttings[i].outline);
    }
    output.write(key, "art/" + name, packImage(page));
  }
  output.write(key, linesFile, lines);
  return lines;
}

} // namespace

void bakeArt(const fs::path& artFolder, const Cache& cache, Output& output) {
  // The set sorts the folders, since a directory is listed in no fixed order and the index should
  // not depend on it.
  std::set<fs::path> folders;
  if (fs::is_directory(artFolder))
    for (const auto& entry : fs::directory_iterator(artFolder))
      if (entry.is_directory())
        folders.insert(entry.path());

  std::map<std::string, Location> names;
  std::string index;
  for (const auto& folder : folders) {
    const auto sprites = readManifests(folder);
    // The names span all folders, because the index is one list. The error stands at the later
    // sprite and cites the first.
    for (const auto& sprite : sprites)
      if (const auto [first, isNew] = names.emplace(sprite.name, sprite.where); !isNew)
        throw Error(sprite.where,
                    fmt::format("the sprite '{}' is already named at {}", sprite.name, first->second.text()));
    index += bakeAtlas(folder.filename(), sprites, cache, output);
  }
  output.update("art/index.tsv", index);
}

} // namespace rivet::bake
