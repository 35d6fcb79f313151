/*
 * These checks start a reward timer, put the clock back by a year and read how long the timer
 * still has to run. That time must be above zero and no longer than the timer's period, and the
 * reward must be due once a further period has passed. A table pairs the action that starts each
 * timer with the function that reads it, so one loop covers them; the wheel's window is then
 * checked through the text it shows.
 */
#include "app/TimeStamps.h"
#include "app/config/PriceConfig.h"
#include "engine/storage/Dates.h"
#include "map/ConfigFormap.h"
#include "map/VideoAllowance.h"
#include "rewards/DailyBonus.h"
#include "rewards/Fortune.h"
#include "rewards/FortuneView.h"
#include "rewards/RewardsTest.h"
#include "rewards/missions/MissionRules.h"

#include <functional>

namespace rivet {
namespace {

/// As a flat clock battery leaves it.
constexpr int kYear = 365 * kSecondsPerDay;

/// The minutes and seconds of a video allowance's countdown.
double secondsIn(const std::string& minutesAndSeconds) {
  // Minutes must have two digits, since the seconds are read from the fourth character on: "03:20"
  // gives 3 * 60 + 20 = 200.
  return std::stoi(minutesAndSeconds.substr(0, 2)) * 60 + std::stoi(minutesAndSeconds.substr(3));
}

class ClockSetBackTest : public RewardsTest {};

TEST_F(ClockSetBackTest, NoTimerWaitsNorShowsLongerThanItsPeriod) {
  play("start Levels");
  const auto& timers = PriceConfig::instance().timers;
  const auto& videos = ConfigFormap::instance().currency;
  // This works on a copy, so the cases rely on noteWatched recording each video where a later call
  // of coins() or fuel() finds it.
  const auto watchAll = [](VideoAllowance allowance) {
    while (allowance.videosLeft() > 0)
      allowance.noteWatched();
  };
  struct Timer {
    const char* name;
    std::function<void()> take;
    /// Seconds until the reward can be had again, or until the offer ends.
    std::function<double()> left;
    double period;
  };
  const Timer cases[] = {
      {"daily bonus", [] { DailyBonus::Collect(); }, [] { return DailyBonus::secondsLeft(); }, kSecondsPerDay},
      {"video spin",
       [] {
         // Both spins are stamped because the case reads the shorter of the two waits, and a free
         // spin already due would hide the wait for the video.
         stampNow("fortuneLastFreeSpin");
         stampNow("fortuneLastVideoSpin");
       },
       [] { return FortuneView::minTimeToFreeOrVideoSpin(); }, double(timers.videoFortune)},
      {"truck discount", [] { stampNow(Fortune::kDiscountKey); },
       [] { return Fortune::DiscountCarsSecondsAvailable(); }, double(timers.discountDragon)},
      {"daily missions", [] { settings().TimerDaily = formatGeneralDate(world().now()); },
       [] { return missions::secondsLeft(missions::Period::Day); }, kSecondsPerDay},
      {"weekly mission", [] { settings().TimerWeek = formatGeneralDate(world().now()); },
       [] { return missions::secondsLeft(missions::Period::Week); }, 7.0 * kSecondsPerDay},
      {"coin videos", [&] { watchAll(VideoAllowance::coins()); },
       [] { return VideoAllowance::coins().available() ? 0 : secondsIn(VideoAllowance::coins().countdown()); },
       double(videos.TimeCoinInSeconds)},
      {"fuel videos", [&] { watchAll(VideoAllowance::fuel()); },
       [] { return VideoAllowance::fuel().available() ? 0 : secondsIn(VideoAllowance::fuel().countdown()); },
       double(videos.TimeFuelInSeconds)},
  };
  for (const Timer& timer : cases) {
    SCOPED_TRACE(timer.name);
    timer.take();
    play(fmt::format("wait 1\nclock {}", -kYear));
    const double left = timer.left();
    std::printf("%s, a year after the clock was set back: %.0f s left of %.0f\n", timer.name, left, timer.period);
    EXPECT_GT(left, 0);
    EXPECT_LE(left, timer.period);
    // The clock command moves time relative to now. For a period of a day, the first stamp would
    // still lie some 364 days ahead here, so the reward is due only if the wait was counted anew
    // from the clock set back.
    play(fmt::format("clock {}", timer.period + 1));
    EXPECT_LE(timer.left(), 0) << "due once its period has passed";
  }

  // The wheel's own window, whose timers show hours, minutes and seconds of a day.
  stampNow("fortuneLastFreeSpin");
  play("press _btnFortune\nuntil visible txtFreeTimer");
  play(fmt::format("clock {}\nwait 1", -kYear));
  const auto shown = [] { return playtest::textsOf({"txtFreeTimer", false}).at(0); };
  std::printf("the wheel's free spin, a year after the clock was set back: %s\n", shown().c_str());
  // Comparing as text gives the order of the times because each part has a fixed width.
  EXPECT_LE(shown(), formatSeconds(timers.freeFortune, "HH:mm:ss"));
  play(fmt::format("clock {}\nwait 1", timers.freeFortune - 60));
  EXPECT_LE(shown(), "00:01:00") << "a minute is left";
  play("clock 61\nuntil pressable btnFree 1");
}

} // namespace
} // namespace rivet
