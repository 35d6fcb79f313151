#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace rivet {

class DataNode;
class Texture;

/// A baked picture in an atlas. Sprites never change and last as long as the process, so pointers may be kept.
/// The fields are texels, y down; the functions give game units (layout pixels for interface art), y up.
struct Sprite {
  /// 0..1 down the visible part. From `solid` to `bottom` it hides whatever is behind it.
  struct Rib {
    float top, bottom;
    float solid = bottom;
  };

  std::string name;
  int page = 0;
  /// Where its visible part lies on the page, and in the whole picture.
  Rect source;
  Rect trimmed;
  Vec2 texels{};
  Vec2 pivot{};
  /// Texels to one unit.
  float density = 1;
  /// The edges that do not stretch when it is sliced: left and top, right and bottom.
  Vec2 borderMin{};
  Vec2 borderMax{};
  /// Two or more, at even steps across the visible part. Only the strip between them needs painting.
  std::vector<Rib> outline;

  Vec2 size() const { return texels / density; }
  /// The whole picture, and its visible part, round the pivot.
  Rect area() const { return toUnits({{}, texels}); }
  Rect visibleArea() const { return toUnits(trimmed); }
  bool sliced() const { return borderMin != Vec2{} || borderMax != Vec2{}; }

  /// Loads the page if need be. Do not keep the reference beyond the picture being drawn.
  const Texture& texture() const;
  /// `source` as 0..1 over the page.
  Rect uv() const;

private:
  Rect toUnits(const Rect& r) const {
    return {Vec2{r.min.x - pivot.x, pivot.y - r.max.y} / density, Vec2{r.max.x - pivot.x, pivot.y - r.min.y} / density};
  }
};

/// Throws for the first atlas page that cannot be read or is damaged, naming it.
void requireAtlasPages();

/// Null for an unknown name, without complaint.
const Sprite* findSprite(std::string_view name);
/// Null for the empty name, and for an unknown one, which is logged as an error once a run.
const Sprite* spriteNamed(std::string_view name);
/// The sprite that a content file names there: "1.toml:40: no sprite 'w1_finsh'" throws while file and line are known.
std::string readSprite(const DataNode& node);
/// The same, for a name that the reader makes of the text first.
void requireSprite(const DataNode& node, std::string_view name);

} // namespace rivet
