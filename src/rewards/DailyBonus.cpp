/*
 * Keeps the daily bonus in two preferences: the time of the last collection and the day of the
 * streak. Whether a bonus is due follows from the first, and which one from the second. Reading
 * can also write: lastCollectedDB starts a streak when no date can be read, and daysRunning resets
 * one that has lapsed. claim runs the whole sequence of checking, paying, moving on, reminding and
 * saving.
 */
#include "rewards/DailyBonus.h"

#include "app/Audio.h"
#include "app/ProgressManager.h"
#include "app/TimeStamps.h"
#include "app/config/PriceConfig.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/Dates.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Translations.h"
#include "race_ui/GoalTexts.h"
#include "services/NotificationsWrapper.h"

namespace rivet {
namespace {

constexpr std::string_view kDaysRunningKey = "daysRunning";
constexpr int kReminderId = 1;

struct Listeners {
  Event<> collected;
};

} // namespace

Event<>& DailyBonus::OnCollected() { return service<Listeners>().collected; }

DateTime DailyBonus::lastCollectedDB() {
  // Some devices wrote the half of the day in their own language.
  const std::string text = filledIn(filledIn(preferences().text(keyLastCollected), "ПП", "PM"), "ДП", "AM");
  if (const auto stored = parseDate(text, dateTimeFormat))
    return timerStart(*stored, [](DateTime moved) { SetLastCollectedDB(moved); });
  // Backdates the collection so that a day is up after the delay. With a delay of 30 minutes the
  // date lies 84600 seconds back, and secondsLeft gives 86400 - 84600 = 1800.
  const DateTime date =
      addSeconds(world().now(), 60.0 * PriceConfig::instance().dailyBonus.firstRewardDelay - kSecondsPerDay);
  SetLastCollectedDB(date);
  preferences().setInteger(kDaysRunningKey, 1);
  return date;
}

void DailyBonus::SetLastCollectedDB(DateTime date) {
  preferences().setText(keyLastCollected, formatDate(date, dateTimeFormat));
}

double DailyBonus::secondsLeft() {
  const DateTime last = lastCollectedDB();
  return kSecondsPerDay - secondsBetween(last, world().now());
}

int DailyBonus::daysRunning() {
  // Minus one day left means 48 hours since the last collection. Removing the date makes the next
  // query begin a new streak with its first delay.
  if (secondsLeft() <= -kSecondsPerDay) {
    preferences().setInteger(kDaysRunningKey, 1);
    preferences().remove(keyLastCollected);
  }
  return preferences().integer(kDaysRunningKey);
}

std::optional<int> DailyBonus::claim(std::span<const int> coinsByDay) {
  // Asked before isAvailable, so that a lapsed streak is reset first and is not paid for its old
  // day.
  const int day = daysRunning();
  if (!isAvailable())
    return {};
  // A day outside the table pays 0, but the streak still moves on.
  const int coins = day >= 1 && day <= int(coinsByDay.size()) ? coinsByDay[day - 1] : 0;
  progress().game().currency += coins;
  logInfo("Added {0} coins to shop. Daily Bonus {1}", coins, day);
  Audio::Play("shop_purchase");
  Collect();
  AddNotifications();
  ProgressManager::SaveAll();
  return coins;
}

void DailyBonus::Collect() {
  SetLastCollectedDB(world().now());
  const int day = preferences().integer(kDaysRunningKey, 1);
  // Day 4 leads to day 5, and day 5 back to day 1.
  preferences().setInteger(kDaysRunningKey, day < kDays ? day + 1 : 1);
  OnCollected()();
}

void DailyBonus::AddNotifications() {
  const int id = NotificationsWrapper::ScheduleLocalNotification(
      kReminderId, "Rivetmaw", translate("Your daily bonus is ready. Get it!"), kSecondsPerDay, true, 1);
  // The id is stored under the bonus's name, by which ResetAllNofifications finds it again.
  progress().notifications().Add(id, std::string(notificationName));
  progress().SaveNotifications();
}

void DailyBonus::ResetAllNofifications() {
  ProgressManager::Notifications& reminders = progress().notifications();
  NotificationsWrapper::Clear(reminders.GetNotificationId(notificationName));
  reminders.Remove(notificationName);
  progress().SaveNotifications();
}

} // namespace rivet
