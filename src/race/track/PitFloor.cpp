#include "race/track/PitFloor.h"

#include "engine/core/Object.h"
#include "engine/core/Scenes.h"
#include "engine/physics/Collider.h"
#include "vehicle/Truck.h"

namespace rivet {

float PitFloor::firstSafeX(float x, float margin) {
  // They are found in the order of the track, so a step past one pit is tested against the next.
  for (const PitFloor* pit : findComponents<PitFloor>(Search::All))
    if (const float middle = pit->object().position().x, reach = pit->length_ / 2 + margin;
        std::abs(x - middle) < reach)
      x = middle + reach;
  return x;
}

void PitFloor::onTriggerStay(Collider& other) {
  if (Truck* truck = other.object().findInParents<Truck>(); truck && !other.isTrigger())
    truck->HealthModule.ChangeHealth(-truck->HealthModule.MaxValue);
}

} // namespace rivet
