#pragma once

#include "engine/text/TextLayout.h"

namespace rivet {

class Batcher;
struct Placement;

/// `Sharp` text must be upright. It gets glyphs of its very size on whole pixels, so its scale should rarely change.
/// `Scalable` text stretches glyphs of a few sizes, and may grow, turn and move smoothly.
enum class Lettering { Sharp, Scalable };

void drawText(Batcher& batcher, const TextLayout& layout, const TextStyle& style, const Placement& placement,
              Color tint, Lettering lettering);

} // namespace rivet
