#pragma once

#include <string>

namespace rivet {

/// Begins the game in a new world. A named scene skips the opening scenes, with the services started all the same.
/// Throws, with a one-line reason, when the data folder cannot be used or there is no such scene.
void startGame(const std::string& scene = {});

/// For a race's scene named on the command line: the level raced there, the first of its location on that track,
/// becomes the active one unless it is already, as if the map had chosen it, since the backdrop, the rivals and the
/// mission come from the active level. Other scenes change nothing.
void activateLevelOf(const std::string& scene);

} // namespace rivet
