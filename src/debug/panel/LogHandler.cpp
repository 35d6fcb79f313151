/*
 * Turns each logged line into a record with its call stack, stores it and raises the event for its
 * type. Records outlast onDisable, which only ends the listening.
 */
#include "debug/panel/LogHandler.h"

#include "engine/core/CallStack.h"
#include "engine/core/Log.h"

namespace rivet::Velbrin::DebugModule::Logs {
namespace {

/// The innermost calls are those of the log and of this handler.
constexpr std::size_t kOwnCalls = 4;

// Yields Error, Warning or Log alone, so capture never raises OnAssert or OnException.
LogType typeOf(LogLevel level) {
  return level == LogLevel::Error ? LogType::Error : level == LogLevel::Warning ? LogType::Warning : LogType::Log;
}

} // namespace

std::string_view nameOf(LogType type) {
  // Indexed by the value of LogType, as is the table in capture: a change to the enum's order must
  // be made in both.
  constexpr std::string_view kNames[] = {"Error", "Assert", "Warning", "Log", "Exception"};
  return kNames[std::size_t(type)];
}

std::vector<LogHandler::Log> LogHandler::GetAllLogs(LogType type) const {
  std::vector<Log> logs = allLogs;
  std::erase_if(logs, [type](const Log& log) { return log.type != type; });
  return logs;
}

void LogHandler::onEnable() { logMessages().add(this, &LogHandler::capture); }

void LogHandler::onDisable() { logMessages().remove(this); }

void LogHandler::capture(const LogMessage& line) {
  Log log{line.text, {}, typeOf(line.level)};
  const std::vector<std::string> calls = callStack();
  for (std::size_t i = kOwnCalls; i < calls.size(); ++i)
    log.stackTrace += calls[i] + '\n';
  // Stored before the event, so a listener that calls GetAllLogs finds this line there.
  allLogs.push_back(log);
  const OnLogReceive* const byType[] = {&OnError, &OnAssert, &OnWarning, &OnLog, &OnException};
  (*byType[std::size_t(log.type)])(log);
}

} // namespace rivet::Velbrin::DebugModule::Logs
