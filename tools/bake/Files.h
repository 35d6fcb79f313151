#pragma once

#include "bake/Error.h"

#include <string_view>
#include <vector>

namespace rivet::bake {

std::string readFile(const fs::path& file);

/// Replaces the file in one step, so that a reader or a second bake never sees half of it. Creates missing folders.
void writeFile(const fs::path& file, std::string_view bytes);

/// The files at any depth below a folder, sorted; none when the folder is missing. An empty extension matches all.
std::vector<fs::path> filesBelow(const fs::path& folder, std::string_view extension = {});

/// A short name for some bytes, usable as a file name.
std::string digest(std::string_view bytes);

} // namespace rivet::bake
