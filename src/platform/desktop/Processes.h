#pragma once

#include <string>
#include <vector>

namespace rivet::platform {

/// Starts other programs, never through a shell. They share no open file with this one and may outlive it.
class Processes {
public:
  /// The program comes first, and is looked for on the PATH unless it has a folder. False when it cannot start.
  bool start(std::vector<std::string> command);

private:
  /// Those that may not have ended yet.
  std::vector<int> children_;
};

} // namespace rivet::platform
