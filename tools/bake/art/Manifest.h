#pragma once

#include "bake/art/Drawing.h"

#include <array>
#include <memory>
#include <optional>

namespace rivet::bake {

class Cache;

constexpr int kPageSize = 2048;
constexpr int kSpritePadding = 2;

/// One sprite as its manifest describes it, with all lengths turned into baked pixels.
struct Sprite {
  std::string name;
  Location where;
  std::shared_ptr<const Drawing> drawing;
  View view;
  double pivotX = 0;
  double pivotY = 0;
  double density = 0;
  /// Left, top, right and bottom.
  std::optional<std::array<double, 4>> border;
  bool tile = false;
  bool ownPage = false;

  Image render(const Cache& cache) const;
};

/// The sprites of all manifests in an atlas folder.
std::vector<Sprite> readManifests(const fs::path& folder);

} // namespace rivet::bake
