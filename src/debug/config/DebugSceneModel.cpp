/*
 * Stands in for a version check by waiting a moment and answering false.
 */
#include "debug/config/DebugSceneModel.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace rivet {
namespace {

constexpr float kAnswerSeconds = 0.3f;

} // namespace

void DebugSceneModel::SetIsUse(bool use) {
  _isUse = use;
  logInfo("used: {}", _isUse ? "True" : "False");
}

void DebugSceneModel::UpdateNode(std::function<void(bool)> done) {
  _hasNewVersion = false;
  start(RunAfterTime(kAnswerSeconds, [done] { done(false); }));
}

Routine DebugSceneModel::RunAfterTime(float seconds, Action action) {
  // Each wait is a whole step, so a part of one counts in full, and zero waits for none.
  for (; seconds > 0; seconds -= kFrameSeconds)
    co_await nextStep();
  action();
}

} // namespace rivet
