#pragma once

#include "engine/core/WallClock.h"

#include <string>
#include <vector>

// Shared by the game and by the helper program that waits for reminders after it has exited.
namespace rivet::platform {

struct PendingReminder {
  int id = 0;
  DateTime due;
  bool sound = false;
  std::string title;
  std::string message;

  /// The command that shows it on the desktop.
  std::vector<std::string> command() const;
};

/// A line each. Reading ends at the first damaged one.
std::string formatReminders(const std::vector<PendingReminder>& reminders);
std::vector<PendingReminder> parseReminders(const std::string& text);

/// Moves out those that are due at `now`.
std::vector<PendingReminder> takeDue(std::vector<PendingReminder>& reminders, DateTime now);

} // namespace rivet::platform
