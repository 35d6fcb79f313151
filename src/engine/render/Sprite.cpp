/*
 * Parses the tab-separated sprite index once, on first need, into a map of sprites by name and a
 * list of page names. Lookups by name go to that map, while a sprite's texture comes from a
 * per-scene store that loads each page when it is first drawn from. A sprite's page number is a
 * position both in the name list and in that store, so the two must keep the same order.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Content.h"
#include "engine/core/DataNode.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"

#include <charconv>
#include <map>
#include <set>

namespace rivet {
namespace {

constexpr std::string_view kIndexFile = "art/index.tsv";

/// Cuts the text up to the next separator off the front of `text`.
std::string_view take(std::string_view& text, char separator) {
  // Without a separator `find` gives npos and the whole rest is taken. The min below then stops
  // the cut at the end: "b" gives front "b" and leaves nothing, where size + 1 would go past it.
  const std::string_view front = text.substr(0, text.find(separator));
  text.remove_prefix(std::min(front.size() + 1, text.size()));
  return front;
}

class SpriteIndex {
public:
  std::map<std::string, Sprite, std::less<>> sprites;
  std::vector<std::string> pages;

  SpriteIndex() {
    const std::string file = readContent(kIndexFile);
    for (std::string_view rest = file; !rest.empty(); ++line_)
      read(take(rest, '\n'));
  }

private:
  // Every read shortens `row`, so these statements must stay in the order of the columns.
  void read(std::string_view row) {
    Sprite sprite;
    sprite.name = take(row, '\t');
    sprite.page = pageNumber(take(row, '\t'));
    const Vec2 corner = pair(row);
    const Vec2 size = pair(row);
    const Vec2 inset = pair(row);
    sprite.source = {corner, corner + size};
    sprite.trimmed = {inset, inset + size};
    sprite.texels = pair(row);
    sprite.pivot = pair(row);
    sprite.density = number(row);
    sprite.borderMin = pair(row);
    sprite.borderMax = pair(row);
    // What is left of the row is ribs, three numbers each, in texels down the visible part. With a
    // height of 40, the numbers 4, 36 and 30 become top 0.1, bottom 0.9 and solid 0.75.
    while (!row.empty()) {
      const Vec2 rows = pair(row) / size.y;
      sprite.outline.push_back({rows[0], rows[1], number(row) / size.y});
    }
    // Two full-height ribs paint the whole rectangle. Their `solid` defaults to `bottom`, so they
    // hide nothing.
    if (sprite.outline.empty())
      sprite.outline = {{0, 1}, {0, 1}};
    // Where two rows share a name, the first one stays.
    sprites.emplace(sprite.name, sprite);
  }

  int pageNumber(std::string_view name) {
    // For a new name the search ends at the list's size, which is just the position that
    // emplace_back then gives it.
    const auto number = std::ranges::find(pages, name) - pages.begin();
    if (number == std::ssize(pages))
      pages.emplace_back(name);
    return int(number);
  }

  float number(std::string_view& row) const {
    const std::string_view text = take(row, '\t');
    float value = 0;
    // An empty field fails too, so a row that ends early is reported with its line.
    if (std::from_chars(text.begin(), text.end(), value).ec != std::errc())
      throw ContentError(fmt::format("{}:{}: expected a number", kIndexFile, line_));
    return value;
  }

  Vec2 pair(std::string_view& row) const {
    const float x = number(row);
    return {x, number(row)};
  }

  int line_ = 1;
};

// If the constructor throws, the static stays unbuilt and the next call reads the file again.
const SpriteIndex& spriteIndex() {
  static const SpriteIndex index;
  return index;
}

/// The atlas pages that the scene has drawn. Loading one again costs a few milliseconds, so none outlives its scene.
class AtlasPages : public Tracked {
public:
  AtlasPages() : pages_(spriteIndex().pages.size()) { scenes().cleared.add(this, &AtlasPages::dropAll); }

  const Texture& use(int number) {
    std::unique_ptr<Texture>& page = pages_[number];
    if (!page)
      page = load(number);
    return *page;
  }

private:
  /// A page damaged since the start is reported once a run, and its sprites draw nothing, rather than failing
  /// every picture from then on.
  std::unique_ptr<Texture> load(int number) {
    const std::string& name = spriteIndex().pages[number];
    std::unique_ptr<Texture> texture;
    try {
      if (!damaged_.contains(number))
        texture = std::make_unique<Texture>("art/" + name);
    } catch (const std::runtime_error& damage) {
      // Remembered beyond the scene, since `dropAll` leaves this set alone: later loads skip the
      // file and go straight to the blank page below.
      damaged_.insert(number);
      logError("{}", damage.what());
    }
    if (!texture)
      return std::make_unique<Texture>(Bitmap(IVec2{1, 1}));
    if (const Sprite* white = findSprite("white@" + name))
      texture->whiteSpot = white->source.centre() / Vec2(texture->size());
    return texture;
  }

  void dropAll() { std::fill(pages_.begin(), pages_.end(), nullptr); }

  std::vector<std::unique_ptr<Texture>> pages_;
  std::set<int> damaged_;
};

struct MissingSprites {
  std::set<std::string> reported;
};

} // namespace

void requireAtlasPages() {
  for (const std::string& page : spriteIndex().pages)
    Texture("art/" + page);
}

const Texture& Sprite::texture() const { return service<AtlasPages>().use(page); }

// Needs the page's size, so it may load the page.
Rect Sprite::uv() const {
  const Vec2 pageSize(texture().size());
  return {source.min / pageSize, source.max / pageSize};
}

const Sprite* findSprite(std::string_view name) {
  const auto found = spriteIndex().sprites.find(name);
  return found == spriteIndex().sprites.end() ? nullptr : &found->second;
}

std::string readSprite(const DataNode& node) {
  std::string name = node.as<std::string>();
  requireSprite(node, name);
  return name;
}

void requireSprite(const DataNode& node, std::string_view name) {
  if (!findSprite(name))
    node.failHere(fmt::format("no sprite '{}'", name));
}

const Sprite* spriteNamed(std::string_view name) {
  if (name.empty())
    return nullptr;
  const Sprite* sprite = findSprite(name);
  // `emplace` runs just for a missing sprite, and its `second` is true the first time a name goes
  // in.
  if (!sprite && service<MissingSprites>().reported.emplace(name).second)
    logError("There is no sprite '{}'", name);
  return sprite;
}

} // namespace rivet
