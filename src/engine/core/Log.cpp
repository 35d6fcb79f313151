/*
 * Prints lines at or above the chosen level and raises each for the handlers, unless one is
 * already being raised.
 */
#include "engine/core/Log.h"

#include <array>
#include <cstdio>
#include <utility>

namespace rivet {
namespace {

LogLevel printedLevel = LogLevel::Warning;
bool raising = false;

} // namespace

Event<const LogMessage&>& logMessages() {
  static Event<const LogMessage&> event;
  return event;
}

void setPrintedLogLevel(LogLevel level) { printedLevel = level; }

void logLine(LogLevel level, std::string text) {
  static constexpr std::array kNames{"info", "warning", "error"};
  if (level >= printedLevel)
    std::fprintf(stderr, "%s: %s\n", kNames[std::size_t(level)], text.c_str());
  if (std::exchange(raising, true))
    return;
  // A destructor clears the flag even when a handler throws; otherwise no later line would be
  // raised.
  struct Reset {
    ~Reset() { raising = false; }
  } reset;
  logMessages()({level, std::move(text)});
}

} // namespace rivet
