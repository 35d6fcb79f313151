/*
 * Turns a location and level into one running number or an arena's label, and offers waits and
 * animation starts to other code. The two string methods read the levels record afresh on each
 * call and change nothing in it.
 */
#include "app/Utilities.h"

#include "app/ProgressManager.h"
#include "app/Singleton.h"
#include "engine/animation/ClipPlayer.h"

#include <fmt/core.h>

namespace rivet {

Utilities& Utilities::instance() { return sceneInstance<Utilities>("_utilities"); }

// Level 4 of location 3 is 4 + 9 * 2 = 22.
int Utilities::LevelNumberGlobal(int level, int pack) { return level + kBossLevel * (pack - 1); }

std::string Utilities::ActiveLevelNumberGlobalString() {
  const ProgressManager::Levels& levels = progress().levels();
  if (levels.active_level <= kBossLevel)
    return std::to_string(LevelNumberGlobal(levels.active_level, levels.active_pack));
  // Level 12 of location 2 gives "B3": the second letter, and 12 - 9.
  return fmt::format("{0}{1}", char('A' + levels.active_pack - 1), levels.active_level - kBossLevel);
}

std::string Utilities::LastAvailableLevelGlobalString() {
  ProgressManager::Levels& levels = progress().levels();
  int lastPack = 1;
  int lastLevel = 1;
  // Each loop ends at the first closed entry. With location 1 open throughout, location 2 open up
  // to level 4 and location 3 closed, the result is 4 + 9 = 13.
  for (int pack = 1; pack <= kTournamentLocation && levels.Pack(pack).isOpen; ++pack) {
    lastPack = pack;
    for (int level = 1; level <= kBossLevel && levels.Pack(pack).Level(level).isOpen; ++level)
      lastLevel = level;
  }
  return std::to_string(LevelNumberGlobal(lastLevel, lastPack));
}

Routine Utilities::WaitForRealSeconds(float time) {
  if (time > 0)
    co_await waitRealSeconds(time);
}

// Without an animation, callBack is dropped, not run at once.
void Utilities::RunActor(ClipPlayer* animation, bool isForward, Action callBack) {
  if (animation)
    animation->play({}, isForward ? Direction::Forwards : Direction::Backwards, std::move(callBack));
}

void Utilities::RunActor(std::span<const Handle<ClipPlayer>> animations, bool isForward, const Action& callBack) {
  for (ClipPlayer* animation : animations)
    RunActor(animation, isForward, callBack);
}

} // namespace rivet
