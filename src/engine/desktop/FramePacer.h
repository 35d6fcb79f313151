#pragma once

#include "engine/core/Time.h"

#include <chrono>

namespace rivet {

/// Says how many frames to run for each picture, so that the game keeps 60 a second on any display.
class FramePacer {
public:
  using Clock = std::chrono::steady_clock;
  static constexpr int kMostFramesAPicture = 4;
  static constexpr std::chrono::nanoseconds kFrame{1'000'000'000 / kFramesPerSecond};

  explicit FramePacer(Clock::time_point start) : due_(start) {}

  /// When to wake for the next picture.
  Clock::time_point due() const { return due_; }

  /// One, unless the game is a whole frame behind or more. Time beyond the most is dropped: the game slows down.
  int takeFrames(Clock::time_point now) {
    const auto owed = std::max<std::int64_t>(1 + (now - due_) / kFrame, 1);
    due_ += owed * kFrame;
    return int(std::min<std::int64_t>(owed, kMostFramesAPicture));
  }

private:
  Clock::time_point due_;
};

} // namespace rivet
