#pragma once

#include "engine/render/Display.h"

#include <filesystem>
#include <optional>

namespace rivet {

struct CommandLine {
  /// Empty when not given.
  std::filesystem::path dataDir;
  std::string scene;
  WindowOptions window;
  bool timings = false;
  /// Also the log's plain information, such as each scene and state as it is entered.
  bool verbose = false;
};

/// Nothing when help was asked for, and printed. Throws, with a one-line reason, on anything it does not know.
std::optional<CommandLine> parseCommandLine(int argc, char** argv, const std::string& description);

} // namespace rivet
