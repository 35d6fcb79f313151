#pragma once

#include "engine/core/Log.h"

#include <map>
#include <string>

namespace rivet::platform {

struct AnalyticsOptions {
  std::string applicationKey;
  bool reportsCrashes = false;
  /// The least level at which it tells the game's log what it does.
  LogLevel logLevel = LogLevel::Error;
};

/// Playing sessions, and named events once it is configured.
class Analytics {
public:
  virtual ~Analytics() = default;

  /// Starting a session that is running changes nothing.
  virtual void startSession() = 0;
  virtual void endSession() = 0;

  virtual void configure(const AnalyticsOptions& options) = 0;
  virtual void logEvent(const std::string& name, const std::map<std::string, std::string>& parameters) = 0;
};

Analytics& analytics();

} // namespace rivet::platform
