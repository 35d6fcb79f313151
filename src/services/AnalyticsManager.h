#pragma once

#include <string>

namespace rivet {

class AnalyticsManager {
public:
  static const std::string& ApiKey();

  /// Calling it again is harmless.
  static void StartSession();
  static void EndSession();

  /// An event named `category` with the one parameter `action` = `label`. Underscores in the first two are sent as
  /// blanks, and `val` is not sent.
  static void LogEvent(const std::string& category, const std::string& action, const std::string& label, int val = -1);
  static void LogEventString(const std::string& category, const std::string& action, const std::string& label);
  static void LogRetention(int dayNum);
  /// Sent for every day, not only for those of `daysToLogRetention`.
  static void LogRollingRetention(int dayNum);
  static constexpr int daysToLogRetention[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 14, 30};

  static const std::string& LoadedLevelName();
  /// The main scene as of the last scene load since the session began.
  static const std::string& CurrentLevelName();
  static void TrackNewLevel();
};

} // namespace rivet
