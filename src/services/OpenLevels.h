#pragma once

#include "app/ProgressManager.h"

namespace rivet {

/// How many of a location's story levels are open, from its first up to the first closed one.
inline int countOpenStoryLevels(ProgressManager::Levels& levels, int location) {
  ProgressManager::PackInfo& pack = levels.Pack(location);
  int open = 0;
  while (open < kBossLevel && pack.Level(open + 1).isOpen)
    ++open;
  return open;
}

} // namespace rivet
