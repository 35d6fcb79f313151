/*
 * Passes reminders on to the platform under ids that the caller chooses. It keeps no list, so the
 * caller must remember an id to cancel that one reminder later.
 */
#include "services/NotificationsWrapper.h"

#include "platform/Reminders.h"

namespace rivet {

int NotificationsWrapper::ScheduleLocalNotification(int id, const std::string& title, const std::string& message,
                                                    int time, bool sound, int /*badges*/) {
  // `time` is a delay in seconds, not a time of day.
  platform::reminders().schedule({.id = id,
                                  .delaySeconds = time,
                                  .title = title,
                                  .message = message,
                                  .sound = sound,
                                  .colour = Color::hex(0xff4444),
                                  .vibration = true,
                                  .lights = false,
                                  .channel = "default"});
  // This is the caller's own id, ready for Clear.
  return id;
}

void NotificationsWrapper::Clear(int id) { platform::reminders().cancel(id); }

void NotificationsWrapper::ClearAll() { platform::reminders().cancelAll(); }

} // namespace rivet
