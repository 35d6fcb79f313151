#pragma once

#include "bake/Error.h"

namespace rivet::bake {

class Cache;
class Output;

/// Bakes each folder of `artFolder` to the pages art/<folder>_<n>.page, and lists all sprites in art/index.tsv:
///
///     name page  x y w h  left top width height  pivotX pivotY  density  borderL borderT borderR borderB  ribs
///
/// x, y, w and h are the trimmed pixels on the page, left and top their place in the untrimmed width x height.
/// `ribs` is a top and a bottom row for each rib of the outline, if the sprite has one.
void bakeArt(const fs::path& artFolder, const Cache& cache, Output& output);

/// Writes a PNG that shows the sprites whose names start with `prefix`, each with its name.
void writePreview(const fs::path& atlasFolder, const std::string& prefix, const Cache& cache, const fs::path& png);

} // namespace rivet::bake
