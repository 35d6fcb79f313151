/*
 * Checks the time whenever it is enabled, and hides the object if less than a second remains.
 */
#include "map/widgets/EventGameObjectOff.h"

#include "app/ProgressManager.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace rivet {

void EventGameObjectOff::onEnable() {
  if (!off)
    off = object();
  if (progress().game().EsterEndTime - world().now() < std::chrono::seconds(1))
    off->setActive(false);
}

} // namespace rivet
