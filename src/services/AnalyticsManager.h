#pragma once

#include <string_view>

namespace rivet {

/// Sends analytics events.
class AnalyticsManager {
public:
  static void StartSession();
  /// `val` is not sent.
  static void LogEvent(std::string_view category, std::string_view action, std::string_view label, int val = -1);
  static void LogRetention(int day);
  static void LogRollingRetention(int day);
};

} // namespace rivet
