#pragma once

#include "engine/core/Object.h"
#include "playtest/Command.h"

namespace rivet::playtest {

/// Watches, a frame at a time, what a player could not read or see in a race: place labels and rivals' health bars
/// that run into each other or into the counters and controls, and trucks behind the controls.
class ScreenClutter {
public:
  /// Call it after each frame of the race.
  void look();

  /// Adds "tag_overlaps" (the per cent of frames with any such overlap; "tag_overlap_frames" counts them),
  /// "hidden_seconds" (the longest that a truck stayed behind a control) and "hidden_spells" (how often one stayed
  /// there for more than a moment).
  void addTo(Report& report) const;

private:
  int frames_ = 0;
  int framesOverlapping_ = 0;
  /// The frames for which each truck has been behind a control. Two opponents of a race may share a name.
  std::map<const Object*, int> behind_;
  int longestBehind_ = 0;
  int spells_ = 0;
};

} // namespace rivet::playtest
