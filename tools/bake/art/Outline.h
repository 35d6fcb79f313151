#pragma once

#include "bake/art/Image.h"

namespace rivet::bake {

/// The rows between which a sprite is drawn at one place across it, and the row from which it is solid down to
/// `bottom` (`bottom` itself when it is not).
struct Rib {
  int top = 0;
  int bottom = 0;
  int solid = bottom;
};

/// Ribs at even steps from the left edge to the right, such that the strip between them holds all that filtering
/// can show, and what lies between their solid rows hides all behind it. Rows count from inside the image's
/// `padding`. Empty when a plain rectangle is about as cheap to paint.
std::vector<Rib> outlineOf(const Image& padded, int padding);

} // namespace rivet::bake
