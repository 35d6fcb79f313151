#pragma once

#include "engine/core/WallClock.h"

#include <string>
#include <string_view>

namespace rivet {

// Timed rewards remember when they were last taken. A stamp that is absent or does not parse counts as the earliest
// date, so the reward is ready. A stamp later than now, as a clock that was set back leaves it, is moved to now, so
// that no reward waits longer than its own period and no timer shows more.

/// `stored`, or now when `stored` is later.
DateTime earliestStart(DateTime stored);

/// Where a timer that was stored as starting at `stored` starts: never later than now. A start that had to move is
/// handed to `keep`, which stores it in the timer's own place.
template <class Keep> DateTime timerStart(DateTime stored, Keep keep) {
  const DateTime start = earliestStart(stored);
  if (start != stored)
    keep(start);
  return start;
}

/// Of a text in the general date form, such as the settings record's timers, which is moved to now when it is later.
double secondsSinceGeneralDate(std::string& text);

/// Of the stamp under a preference key, which is moved to now when it is later.
double secondsSinceStamp(std::string_view key);
/// Stores the present time under the key, without flushing.
void stampNow(std::string_view key);

} // namespace rivet
