/*
 * Turns reminders into text and back, and picks out those to show. Nothing in a line names its
 * five fields, so formatReminders and parseReminders must keep the same order.
 */
#include "platform/desktop/PendingReminder.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

namespace rivet::platform {

std::vector<std::string> PendingReminder::command() const {
  // The "--" ends the options, so a title that starts with a dash is still taken as text.
  return {"notify-send",
          "--app-name=Rivetmaw",
          sound ? "--hint=string:sound-name:message" : "--hint=int:suppress-sound:1",
          "--",
          title,
          message};
}

std::string formatReminders(const std::vector<PendingReminder>& reminders) {
  std::ostringstream text;
  for (const PendingReminder& reminder : reminders)
    text << reminder.id << ' ' << reminder.due.time_since_epoch().count() << ' ' << reminder.sound << ' '
         << std::quoted(reminder.title) << ' ' << std::quoted(reminder.message) << '\n';
  return text.str();
}

std::vector<PendingReminder> parseReminders(const std::string& text) {
  std::vector<PendingReminder> reminders;
  std::istringstream lines(text);
  PendingReminder reminder;
  DateTime::rep due = 0;
  // A reminder is added only once all five fields are read; std::quoted brings back titles with
  // spaces or quotes whole.
  while (lines >> reminder.id >> due >> reminder.sound >> std::quoted(reminder.title) >>
         std::quoted(reminder.message)) {
    reminder.due = DateTime(DateTime::duration(due));
    reminders.push_back(reminder);
  }
  return reminders;
}

std::vector<PendingReminder> takeDue(std::vector<PendingReminder>& reminders, DateTime now) {
  const auto isDue = [now](const PendingReminder& reminder) { return reminder.due <= now; };
  std::vector<PendingReminder> due;
  // Copied before erasing, by the same test, so none is lost or shown twice.
  std::ranges::copy_if(reminders, std::back_inserter(due), isDue);
  std::erase_if(reminders, isDue);
  return due;
}

} // namespace rivet::platform
