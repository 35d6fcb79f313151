#pragma once

#include "app/ProgressManager.h"
#include "engine/core/Scenes.h"
#include "support/PlayTest.h"

#include <fmt/core.h>

namespace rivet {

/// A player who is past the tutorials.
class RewardsTest : public PlayTest {
protected:
  RewardsTest() { play("given veteran"); }

  static int& coins() { return progress().game().currency; }
  static ProgressManager::Settings& settings() { return progress().settings(); }

  /// Loses the process, so that only what was saved at once is left.
  void killAndOpen(const std::string& scene = "Levels") { play("kill\nstart " + scene); }
  void watchVideo() { play("until visible video_ad\nuntil hidden video_ad\nwait 0.2"); }
};

} // namespace rivet
