#include "services/NotificationsWrapper.h"

namespace rivet {

int NotificationsWrapper::ScheduleLocalNotification(int id, const std::string&, const std::string&, int, bool, int) {
  return id;
}

void NotificationsWrapper::Clear(int) {}
void NotificationsWrapper::ClearAll() {}

} // namespace rivet
