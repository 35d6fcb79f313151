#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rivet {

/// The levels whose last race was lost or restarted. Every change goes to the disk at once.
class LevelBooster {
public:
  static constexpr std::string_view KEY = "LEVEL_LOSE";
  static constexpr std::string_view separatop = "|";

  /// Entries such as "2_10", oldest first.
  static std::vector<std::string> LosedLevels();
  static void LevelLose(int pack, int level);
  static void LevelWin(int pack, int level);
  static bool IsPreviousLost(int pack, int level);
};

} // namespace rivet
