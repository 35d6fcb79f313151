/*
 * Formats the wait for the next spin, or gives nothing when no seconds remain or a free spin is in
 * hand.
 */
#include "map/SpinCountdown.h"

#include "app/ProgressManager.h"
#include "engine/storage/Dates.h"
#include "rewards/FortuneView.h"

namespace rivet {

std::optional<std::string> timeToNextSpin() {
  const int seconds = FortuneView::minTimeToFreeOrVideoSpin();
  if (seconds <= 0 || progress().game().freespins > 0)
    return std::nullopt;
  return formatSeconds(seconds, "HH:mm:ss");
}

} // namespace rivet
