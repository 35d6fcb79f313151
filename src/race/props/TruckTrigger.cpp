/*
 * Decides which entering colliders reach onTruckEnter: by layer if layers were given, otherwise by
 * tag.
 */
#include "race/props/TruckTrigger.h"

#include "app/Layers.h"
#include "engine/physics/Collider.h"

namespace rivet {

void TruckTrigger::onTriggerBegin(Collider& other) {
  const Object& part = other.object();
  if (layers_ ? layers_->has(part.layer) : tags::isPlayerTruck(part.tag))
    onTruckEnter();
}

} // namespace rivet
