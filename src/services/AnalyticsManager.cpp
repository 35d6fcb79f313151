#include "services/AnalyticsManager.h"

#include "engine/core/Log.h"

namespace rivet {

void AnalyticsManager::StartSession() {}

void AnalyticsManager::LogEvent(std::string_view category, std::string_view action, std::string_view label, int) {
  logInfo("analytics: {}: {} = {}", category, action, label);
}

void AnalyticsManager::LogRetention(int day) {
  LogEvent("retention", " classic retention", fmt::format("day_{}", day));
}

void AnalyticsManager::LogRollingRetention(int day) {
  LogEvent("retention", "rolling retention", fmt::format("day_{}", day));
}

} // namespace rivet
