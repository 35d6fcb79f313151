#pragma once

#include "engine/core/Handle.h"

#include <functional>
#include <string>
#include <vector>

namespace rivet::platform {

/// Starts other programs, never through a shell. They share no open file with this one and may outlive it.
/// Until `collect` hears of its end, each that has ended stays behind as a zombie.
class Processes {
public:
  /// Told whether the program ended well, with status 0: by `collect`, never by `start`.
  using Ended = std::function<void(bool well)>;

  /// The program comes first, and is looked for on the PATH unless it has a folder. False when it cannot start.
  bool start(std::vector<std::string> command, Ended ended = {});
  /// Lets go of those that have ended, and tells their callers, without waiting for any.
  void collect();

private:
  struct Child {
    int id = 0;
    Ended ended;
  };

  /// Those that may not have ended yet.
  std::vector<Child> children_;
};

/// The game's: it collects them in every frame.
class FrameProcesses final : public Processes, public Tracked {
public:
  FrameProcesses();
};

} // namespace rivet::platform
