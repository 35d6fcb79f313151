#pragma once

#include "bake/Error.h"

namespace rivet::bake {

class Cache;
class Output;

/// Bakes the recipes in the content's sound/ to mono sound/<name>.wav and those in music/ to stereo music/<name>.ogg.
/// The game's list of names goes to config/audio.xml, and what the engine knows of each clip to sound/index.tsv:
///
///     name  file  seconds  peak (of full scale)  loudness (LUFS)
void bakeSounds(const fs::path& content, const Cache& cache, Output& output);

} // namespace rivet::bake
