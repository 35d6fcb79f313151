#pragma once

#include <string>

namespace rivet {

/// Begins the game in a new world. A named scene skips the opening scenes, with the services started all the same.
/// Throws, with a one-line reason, when the data folder cannot be used or there is no such scene.
void startGame(const std::string& scene = {});

} // namespace rivet
