#include "race/track/PitFloor.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "vehicle/Truck.h"

namespace rivet {

void PitFloor::onTriggerStay(Collider& other) {
  if (Truck* truck = other.object().findInParents<Truck>(); truck && !other.isTrigger())
    truck->HealthModule.ChangeHealth(-truck->HealthModule.MaxValue);
}

} // namespace rivet
