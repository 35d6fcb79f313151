/*
 * Sends named events to the platform's analytics and remembers the name of the main scene.
 * StartSession hooks TrackNewLevel to scene loading, and CurrentLevelName returns what that last
 * stored. The event helpers all end in LogEventString.
 */
#include "services/AnalyticsManager.h"

#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "platform/Analytics.h"
#include "platform/ServiceSettings.h"

namespace rivet {
namespace {

struct SceneTracker : Tracked {
  std::string currentLevelName;
};

std::string withBlanks(std::string name) {
  std::ranges::replace(name, '_', ' ');
  return name;
}

} // namespace

const std::string& AnalyticsManager::ApiKey() { return platform::serviceSettings().keys.analytics; }

void AnalyticsManager::StartSession() {
  const SceneTracker* tracker = &service<SceneTracker>();
  // The tracker's address is the listener's key. Removing it before adding keeps a repeated start
  // from tracking each load twice.
  scenes().loaded.remove(tracker);
  scenes().loaded.add(tracker, [](const std::string&) { TrackNewLevel(); });
  platform::analytics().startSession();
  platform::analytics().configure({.applicationKey = ApiKey(), .reportsCrashes = true, .logLevel = LogLevel::Info});
}

void AnalyticsManager::EndSession() { platform::analytics().endSession(); }

void AnalyticsManager::LogEvent(const std::string& category, const std::string& action, const std::string& label,
                                int /*val*/) {
  LogEventString(category, action, label);
}

void AnalyticsManager::LogEventString(const std::string& category, const std::string& action,
                                      const std::string& label) {
  // The label goes out unchanged: day 7 of rolling retention is the event "retention" with
  // "rolling retention" = "day_7".
  platform::analytics().logEvent(withBlanks(category), {{withBlanks(action), label}});
}

void AnalyticsManager::LogRetention(int dayNum) {
  LogEventString("retention", " classic retention", "day_" + std::to_string(dayNum));
}

void AnalyticsManager::LogRollingRetention(int dayNum) {
  LogEventString("retention", "rolling retention", "day_" + std::to_string(dayNum));
}

const std::string& AnalyticsManager::LoadedLevelName() { return scenes().mainName(); }

const std::string& AnalyticsManager::CurrentLevelName() { return service<SceneTracker>().currentLevelName; }

// LoadedLevelName asks the scenes each time, whereas this keeps a copy that stays the same until
// the next call.
void AnalyticsManager::TrackNewLevel() { service<SceneTracker>().currentLevelName = LoadedLevelName(); }

} // namespace rivet
