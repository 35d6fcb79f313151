#pragma once

#include "engine/core/Component.h"

#include <span>

namespace rivet {

class ClipPlayer;

/// Level numbers for analytics and the cloud copy (players see `levelLabel`), and delays that end with the scene.
class Utilities final : public Component {
public:
  static Utilities& instance();

  /// Nine to a location, so an arena's number overlaps the next location's.
  static int LevelNumberGlobal(int level, int pack);
  /// That number for a story level; for an arena, the location's letter and a digit.
  static std::string ActiveLevelNumberGlobalString();
  /// The number of the furthest open story level in locations 1 to 5.
  static std::string LastAvailableLevelGlobalString();

  /// To be awaited. Unlike `waitRealSeconds`, it takes no frame when there is no time to wait.
  static Routine WaitForRealSeconds(float time);
  void RunAfterTime(float time, Action _action) { after(waitSeconds(time), std::move(_action)); }
  void RunAfterTimeRealTime(float time, Action _action) { after(waitRealSeconds(time), std::move(_action)); }

  /// Plays the default clip. `callBack` runs at the end of each animation; an absent one is skipped.
  static void RunActor(ClipPlayer* animation, bool isForward, Action callBack = {});
  static void RunActor(std::span<const Handle<ClipPlayer>> animations, bool isForward, const Action& callBack = {});
};

} // namespace rivet
