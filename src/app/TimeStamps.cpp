#include "app/TimeStamps.h"

#include "engine/core/World.h"
#include "engine/storage/Dates.h"
#include "engine/storage/Preferences.h"

namespace rivet {
namespace {

double secondsSince(std::optional<DateTime> date) {
  return secondsBetween(date.value_or(kEarliestDate), world().now());
}

} // namespace

double secondsSinceGeneralDate(std::string_view text) { return secondsSince(parseGeneralDate(text)); }

double secondsSinceStamp(std::string_view key) {
  return secondsSince(parseDate(preferences().text(key), kStampPattern));
}

void stampNow(std::string_view key) { preferences().setText(key, formatDate(world().now(), kStampPattern)); }

} // namespace rivet
