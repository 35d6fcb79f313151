#pragma once

#include "bake/Error.h"

namespace rivet::bake {

class Cache;

/// Brings the game's data folder up to date with the content folder. Returns the number of files written.
int bakeAll(const fs::path& content, const fs::path& data, const Cache& cache);

} // namespace rivet::bake
