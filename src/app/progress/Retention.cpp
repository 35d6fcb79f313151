#include "app/progress/Records.h"

#include "engine/core/World.h"
#include "engine/storage/Dates.h"
#include "services/AnalyticsManager.h"

namespace rivet::records {

void Retention::SetToday() { day = formatDate(world().now(), dateFormat); }

std::optional<DateTime> Retention::getDate() const { return parseDate(day, dateFormat); }

bool Retention::isToday() const {
  const auto date = getDate();
  return date && calendarDaysBetween(*date, world().now()) == 0;
}

void Levels::SendRetention() {
  // A day that cannot be read counts as no day at all, and one in first place would leave nothing to count from.
  std::erase_if(retention, [](const Retention& entry) { return !entry.getDate(); });
  if (std::ranges::any_of(retention, &Retention::isToday))
    return;
  retention.emplace_back().SetToday();
  AnalyticsManager::LogRetention(calendarDaysBetween(*retention.front().getDate(), world().now()) + 1);
  AnalyticsManager::LogRollingRetention(int(retention.size()));
}

} // namespace rivet::records
