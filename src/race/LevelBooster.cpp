/*
 * Keeps the lost levels as one text in the preferences, such as "1_3|2_10", which each call reads
 * afresh and each change rewrites whole, so that no copy in memory can fall out of step.
 */
#include "race/LevelBooster.h"

#include "engine/core/SplitText.h"
#include "engine/storage/Preferences.h"

#include <fmt/format.h>

#include <algorithm>

namespace rivet {
namespace {

std::string entryOf(int pack, int level) { return fmt::format("{0}_{1}", pack, level); }

void store(const std::vector<std::string>& entries) {
  preferences().setText(LevelBooster::KEY, fmt::format("{}", fmt::join(entries, LevelBooster::separatop)));
  preferences().flush();
}

} // namespace

std::vector<std::string> LevelBooster::LosedLevels() {
  const std::string text = preferences().text(KEY);
  std::vector<std::string> entries;
  for (const std::string_view piece : splitText(text, separatop.front()))
    if (!piece.empty())
      entries.emplace_back(piece);
  return entries;
}

void LevelBooster::LevelLose(int pack, int level) {
  // A level lost again keeps its single entry and its old place in the list.
  if (IsPreviousLost(pack, level))
    return;
  std::vector<std::string> entries = LosedLevels();
  entries.push_back(entryOf(pack, level));
  store(entries);
}

void LevelBooster::LevelWin(int pack, int level) {
  if (std::vector<std::string> entries = LosedLevels(); std::erase(entries, entryOf(pack, level)) > 0)
    store(entries);
}

bool LevelBooster::IsPreviousLost(int pack, int level) {
  // Whole entries are compared, so "1_1" is not taken for "1_10".
  return std::ranges::count(LosedLevels(), entryOf(pack, level)) > 0;
}

} // namespace rivet
