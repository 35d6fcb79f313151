#pragma once

#include "engine/core/Event.h"

#include <fmt/core.h>

#include <string>

namespace rivet {

enum class LogLevel { Info, Warning, Error };

struct LogMessage {
  LogLevel level;
  std::string text;
};

/// Raised for every line. A line logged by a handler is printed but not raised again.
Event<const LogMessage&>& logMessages();

/// Lines below this level are not printed on standard error. They are still raised.
void setPrintedLogLevel(LogLevel level);

void logLine(LogLevel level, std::string text);

template <class... Args> void logInfo(fmt::format_string<Args...> format, Args&&... args) {
  logLine(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

/// For trouble from outside that the game has dealt with: a damaged save, a dead server.
template <class... Args> void logWarning(fmt::format_string<Args...> format, Args&&... args) {
  logLine(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

/// For a fault in the game or its content. It fails a playtest.
template <class... Args> void logError(fmt::format_string<Args...> format, Args&&... args) {
  logLine(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace rivet
