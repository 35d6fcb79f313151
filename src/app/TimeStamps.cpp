/*
 * Measures the seconds since a stored moment, kept either in a caller's text or under a preference
 * key. Both go through timerStart, which writes a stamp that had to move back to where it came
 * from.
 */
#include "app/TimeStamps.h"

#include "engine/core/World.h"
#include "engine/storage/Dates.h"
#include "engine/storage/Preferences.h"

namespace rivet {

DateTime earliestStart(DateTime stored) {
  // Read at 12:00:03.7, a stamp of 12:00:05 becomes 12:00:03, and one of 12:00:01 stays.
  const DateTime now = world().now();
  // Stamps keep whole seconds, so the moved one is not in the future either.
  return stored > now ? floor<std::chrono::seconds>(now) : stored;
}

double secondsSinceGeneralDate(std::string& text) {
  // Only the text is changed here; saving the record that holds it is left to the caller.
  const DateTime start = timerStart(parseGeneralDate(text).value_or(kEarliestDate),
                                    [&text](DateTime moved) { text = formatGeneralDate(moved); });
  return secondsBetween(start, world().now());
}

double secondsSinceStamp(std::string_view key) {
  const DateTime start =
      timerStart(parseDate(preferences().text(key), kStampPattern).value_or(kEarliestDate),
                 [key](DateTime moved) { preferences().setText(key, formatDate(moved, kStampPattern)); });
  return secondsBetween(start, world().now());
}

void stampNow(std::string_view key) { preferences().setText(key, formatDate(world().now(), kStampPattern)); }

} // namespace rivet
