#pragma once

#include <chrono>
#include <functional>

namespace rivet {

/// A date and time as the device's own clock shows it.
using DateTime = std::chrono::local_time<std::chrono::milliseconds>;

/// The source of "now". It can jump either way, as a player's clock can.
using WallClock = std::function<DateTime()>;

DateTime systemTime();

inline double secondsBetween(DateTime earlier, DateTime later) {
  return std::chrono::duration<double>(later - earlier).count();
}

} // namespace rivet
