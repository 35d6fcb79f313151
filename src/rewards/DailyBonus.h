#pragma once

#include "engine/core/Event.h"
#include "engine/core/WallClock.h"

#include <optional>
#include <span>
#include <string_view>

namespace rivet {

/// Coins once a day along a five-day streak, which a break of two days ends.
class DailyBonus {
public:
  static constexpr int kDays = 5;
  static constexpr std::string_view keyLastCollected = "lastCollected";
  static constexpr std::string_view notificationName = "dailyBonusNotification";
  static constexpr std::string_view dateTimeFormat = "yyyy.MM.dd hh:mm:ss tt";

  static Event<>& OnCollected();

  /// With none on record it begins a streak, whose first bonus is due `firstRewardDelay` minutes later.
  static DateTime lastCollectedDB();
  static void SetLastCollectedDB(DateTime date);
  static bool isAvailable() { return secondsLeft() <= 0; }
  static double secondsLeft();
  /// The day of the next collection, from 1. Asking is what ends a broken streak.
  static int daysRunning();

  /// Pays today's entry of `coinsByDay`, moves the streak on, sets the reminder and saves. Returns the coins, or
  /// nothing when no bonus is due.
  static std::optional<int> claim(std::span<const int> coinsByDay);

  /// Moves the streak on without paying.
  static void Collect();
  static void AddNotifications();
  static void ResetAllNofifications();
};

} // namespace rivet
