#pragma once

namespace rivet {

/// Puts the scene's terrain on its sorting layer, the crust in front of the fill. Call it once.
void sortGround();

} // namespace rivet
