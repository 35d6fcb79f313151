/*
 * Remembers where each finger went down and compares that with its present place, raising one of
 * two events while all of them have moved far enough the same way.
 */
#include "debug/panel/SwipeHandler.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace rivet::Velbrin::DebugModule {
namespace {

/// Of the screen's height.
constexpr float kSwipeLength = 0.3f;

} // namespace

void SwipeHandler::onUpdate() {
  for (const Touch& touch : input().touches())
    if (touch.phase == TouchPhase::Began)
      allTouches[touch.finger] = touch.position;
    else if (touch.over())
      allTouches.erase(touch.finger);

  // A finger that lifts in this frame is still among the input's touches but already erased here,
  // so the sizes differ and nothing is raised.
  if (std::ssize(allTouches) < minTouchCount || allTouches.size() != input().touches().size())
    return;
  if (allTravelled(1))
    onShow();
  else if (allTravelled(-1))
    onHide();
}

// On a screen 1000 high, each finger must be at least 300 from its start.
bool SwipeHandler::allTravelled(float sign) const {
  return std::ranges::all_of(input().touches(), [&](const Touch& touch) {
    const auto begin = allTouches.find(touch.finger);
    return begin != allTouches.end() &&
           sign * (touch.position.y - begin->second.y) >= kSwipeLength * float(world().screenSize.y);
  });
}

} // namespace rivet::Velbrin::DebugModule
