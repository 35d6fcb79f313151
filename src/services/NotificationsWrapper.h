#pragma once

#include <string>

namespace rivet {

/// Schedules local reminders.
class NotificationsWrapper {
public:
  /// Due in `time` seconds. Returns `id`.
  static int ScheduleLocalNotification(int id, const std::string& title, const std::string& message, int time,
                                       bool sound, int badges);
  static void Clear(int id);
  static void ClearAll();
};

} // namespace rivet
