#pragma once

#include "engine/core/Component.h"

namespace rivet {
struct LogMessage;
}

namespace rivet::Velbrin::DebugModule::Logs {

/// Our log knows three levels: a failed assertion or an exception arrives as an error.
enum class LogType { Error, Assert, Warning, Log, Exception };

std::string_view nameOf(LogType type);

/// Keeps every line that is logged while it is enabled.
class LogHandler final : public Component {
public:
  struct Log {
    std::string message;
    std::string stackTrace;
    LogType type;
  };
  using OnLogReceive = Event<const Log&>;

  OnLogReceive OnError, OnAssert, OnWarning, OnLog, OnException;

  std::vector<Log> GetAllLogs() const { return allLogs; }
  std::vector<Log> GetAllLogs(LogType type) const;

private:
  void onEnable() override;
  void onDisable() override;
  void capture(const LogMessage& line);

  std::vector<Log> allLogs;
};

} // namespace rivet::Velbrin::DebugModule::Logs
