#pragma once

#include "playtest/Session.h"

// A tour is a script that opens screens and windows and takes a shot of each.

namespace rivet::playtest {

std::vector<std::filesystem::path> tourFiles();

/// On a fresh data folder. `onShot` is given the file name of each shot.
void playTour(const std::filesystem::path& file, SessionOptions options,
              std::function<void(const std::string&)> onShot);

} // namespace rivet::playtest
