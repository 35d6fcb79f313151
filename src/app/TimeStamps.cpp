#include "app/TimeStamps.h"

#include "engine/core/World.h"
#include "engine/storage/Dates.h"
#include "engine/storage/Preferences.h"

namespace rivet {

DateTime timerStart(DateTime stored) {
  const DateTime now = world().now();
  // Stamps keep whole seconds, so the moved one is not in the future either.
  return stored > now ? floor<std::chrono::seconds>(now) : stored;
}

double secondsSinceGeneralDate(std::string& text) {
  const DateTime stored = parseGeneralDate(text).value_or(kEarliestDate);
  const DateTime start = timerStart(stored);
  if (start != stored)
    text = formatGeneralDate(start);
  return secondsBetween(start, world().now());
}

double secondsSinceStamp(std::string_view key) {
  const DateTime stored = parseDate(preferences().text(key), kStampPattern).value_or(kEarliestDate);
  const DateTime start = timerStart(stored);
  if (start != stored)
    preferences().setText(key, formatDate(start, kStampPattern));
  return secondsBetween(start, world().now());
}

void stampNow(std::string_view key) { preferences().setText(key, formatDate(world().now(), kStampPattern)); }

} // namespace rivet
