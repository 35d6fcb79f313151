#pragma once

#include "engine/core/Handle.h"
#include "playtest/Command.h"

namespace rivet {
class GroundLine;
class RaceManager;
class Truck;
} // namespace rivet

namespace rivet::playtest {

/// Looks on at a race, to say how good a race it was and whether any truck got where it should not be.
class RaceWatcher {
public:
  /// Call it after each frame of the race.
  void look(const RaceManager& race);

  /// Adds "hash" (of the player's path), "health" (the least, in per cent), "company" (the per cent of the race with an
  /// opponent on the screen), "overtakes", "first_kill" (seconds) and "faults".
  void addTo(Report& report) const;

private:
  struct Trail {
    Handle<Truck> truck;
    float furthest = 0;
    int framesStuck = 0;
    int framesBuried = 0;
    bool faulted = false;
  };

  void inspect(Trail& trail, const GroundLine& ground);

  /// The player's comes first.
  std::vector<Trail> trails_;
  const GroundLine* ground_ = nullptr;
  std::vector<std::string> faults_;
  std::uint64_t hash_ = 0xcbf29ce484222325;
  int frames_ = 0;
  int framesInCompany_ = 0;
  int place_ = 0;
  int kills_ = 0;
  int overtakes_ = 0;
  float firstKill_ = 0;
  float leastHealth_ = 1;
};

} // namespace rivet::playtest
