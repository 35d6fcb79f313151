#pragma once

#include "bake/sound/Samples.h"

namespace rivet::bake {

class Studio;
struct Recipe;

/// The finished sound: mixed, at its loudness, below full scale, and either faded at both ends or joined into a loop.
Samples mixDown(const Recipe& recipe, const Studio& studio);

} // namespace rivet::bake
