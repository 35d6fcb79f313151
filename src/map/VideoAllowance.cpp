/*
 * Keeps count of watched videos against a configured limit and rest. The count and the time of the
 * last video are references into the settings record, so `available` and `noteWatched` change the
 * progress data directly.
 */
#include "map/VideoAllowance.h"

#include "app/ProgressManager.h"
#include "app/TimeStamps.h"
#include "engine/core/World.h"
#include "engine/storage/Dates.h"
#include "map/ConfigFormap.h"

#include <fmt/core.h>

namespace rivet {

VideoAllowance VideoAllowance::coins() {
  auto& settings = progress().settings();
  const auto& config = ConfigFormap::instance().currency;
  return {settings.CollReclamForRuby, settings.timerForRuby, config.CollReclamToTimerCoin, config.TimeCoinInSeconds};
}

VideoAllowance VideoAllowance::fuel() {
  auto& settings = progress().settings();
  const auto& config = ConfigFormap::instance().currency;
  return {settings.CollReclamForFuel, settings.timerForFuel, config.CollReclamToTimerFuel, config.TimeFuelInSeconds};
}

bool VideoAllowance::available() {
  if (videosLeft() > 0)
    return true;
  // The rest has to be exceeded: with 600 seconds, exactly 600 still refuses. Only the count is
  // reset afterwards; the time changes with the next video.
  if (secondsSinceGeneralDate(lastWatched_) <= restSeconds_)
    return false;
  watched_ = 0;
  return true;
}

std::string VideoAllowance::countdown() const {
  const double left = std::max(0.0, restSeconds_ - secondsSinceGeneralDate(lastWatched_));
  return fmt::format("{0}:{1}", formatSeconds(left, "mm"), formatSeconds(left, "ss"));
}

// Stays at zero if the stored count is above the limit.
int VideoAllowance::videosLeft() const { return std::max(0, limit_ - watched_); }

void VideoAllowance::noteWatched() {
  ++watched_;
  lastWatched_ = formatGeneralDate(world().now());
}

} // namespace rivet
