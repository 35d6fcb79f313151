#pragma once

#include <string>

namespace rivet {

/// The reminders that reach a player who has left the game.
class NotificationsWrapper {
public:
  /// Due in `time` seconds. Returns `id`.
  static int ScheduleLocalNotification(int id, const std::string& title, const std::string& message, int time,
                                       bool sound, int badges = 0);
  static void Clear(int id);
  static void ClearAll();
  /// Those already shown are the system's to remove.
  static void HideAllNotifications() {}
};

} // namespace rivet
