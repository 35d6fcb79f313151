/*
 * Takes health from the racing car on contact with the player's truck.
 */
#include "race/props/Damager.h"

#include "app/Layers.h"
#include "engine/core/Object.h"
#include "vehicle/Car2DController.h"

namespace rivet {

bool Damager::hurtPlayer(const Contact& contact, int amount) {
  if (!tags::isPlayerTruck(contact.otherObject.tag))
    return false;
  if (Car2DController* carMain = Car2DController::racing())
    carMain->HealthModule.ChangeHealth(-float(amount));
  // True even when no car is racing: it tells whose contact it was, not that health was lost.
  return true;
}

} // namespace rivet
