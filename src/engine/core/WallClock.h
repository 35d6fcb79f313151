#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace rivet {

/// A date and time as the device's own clock shows it.
using DateTime = std::chrono::local_time<std::chrono::milliseconds>;
/// A stored date to a tenth of a microsecond, so that the seven digits of fraction a saved text may give it last.
using FineDateTime = std::chrono::local_time<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>;

/// The source of "now". It can jump either way, as a player's clock can.
using WallClock = std::function<DateTime()>;

DateTime systemTime();

inline double secondsBetween(DateTime earlier, DateTime later) {
  return std::chrono::duration<double>(later - earlier).count();
}

} // namespace rivet
