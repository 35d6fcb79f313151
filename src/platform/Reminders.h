#pragma once

#include "engine/core/Color.h"

#include <string>

namespace rivet::platform {

/// A device uses as much of the styling as it can show.
struct Reminder {
  int id = 0;
  int delaySeconds = 0;
  std::string title;
  std::string message;
  bool sound = true;
  Color colour;
  bool vibration = false;
  bool lights = false;
  std::string channel;
};

/// Messages that the system shows when they are due, whether or not the game is running.
class Reminders {
public:
  virtual ~Reminders() = default;

  /// Replaces a pending one with the same id.
  virtual void schedule(const Reminder& reminder) = 0;
  virtual void cancel(int id) = 0;
  virtual void cancelAll() = 0;
};

Reminders& reminders();

} // namespace rivet::platform
