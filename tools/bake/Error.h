#pragma once

#include "engine/core/Content.h"

#include <filesystem>
#include <stdexcept>
#include <string>

namespace rivet::bake {

namespace fs = std::filesystem;

/// A place in a source file.
struct Location {
  fs::path file;
  int line = 1;

  std::string text() const { return file.string() + ":" + std::to_string(line); }
};

/// A fault in the content, worded as a compiler would so that editors can jump to it, as the game's reader does.
class Error : public ContentError {
public:
  Error(const Location& where, const std::string& reason) : ContentError(where.text() + ": " + reason) {}
};

} // namespace rivet::bake
