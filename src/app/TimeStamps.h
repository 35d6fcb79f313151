#pragma once

#include <string_view>

namespace rivet {

// Timed rewards remember when they were last taken. A stamp that is absent or does not parse counts as the earliest
// date, so the reward is ready. The seconds are negative after the clock was set back.

/// Of a text in the general date form, such as the settings record's timers.
double secondsSinceGeneralDate(std::string_view text);

/// Of the stamp under a preference key.
double secondsSinceStamp(std::string_view key);
/// Stores the present time under the key, without flushing.
void stampNow(std::string_view key);

} // namespace rivet
