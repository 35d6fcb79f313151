/*
 * Sums the frame times until a collider first enters the trigger, and goes on showing the final
 * time.
 */
#include "vehicle/examples/SpeedTestExample.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Label.h"
#include "vehicle/examples/Car2DControllerExample.h"

#include <fmt/core.h>

namespace rivet {

void SpeedTestExample::onUpdate() {
  if (!isFinished)
    time += world().time.delta();
  readout->setText(fmt::format("{:.2f}", time));
}

void SpeedTestExample::onTriggerBegin(Collider& other) {
  isFinished = true;
  auto* truck = other.object().get<Car2DControllerExample>();
  if (!truck)
    return;
  // An arriving ghost has its module disabled, while a driven truck's run is stored on its first
  // arrival only.
  if (!truck->WriteGhost)
    truck->GhostModule.Enabled = false;
  else if (!std::exchange(saved, true))
    truck->GhostModule.SaveRecord();
}

} // namespace rivet
