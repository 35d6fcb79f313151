/*
 * Adds the local offset to the UTC time: at 7200 seconds, 10:00 UTC becomes 12:00. The offset is
 * asked for that very moment, so summer time is counted.
 */
#include "engine/core/WallClock.h"

#include <ctime>

namespace rivet {

DateTime systemTime() {
  using namespace std::chrono;
  const auto utc = system_clock::now();
  const std::time_t stamp = system_clock::to_time_t(utc);
  std::tm local{};
  localtime_r(&stamp, &local);
  return DateTime(duration_cast<milliseconds>(utc.time_since_epoch()) + seconds(local.tm_gmtoff));
}

} // namespace rivet
