/*
 * Unpacks a truck's upgrade record into the argument order of Init, which each concrete skin
 * implements its own way.
 */
#include "vehicle/skin/PlayerSkin.h"

#include "app/progress/Records.h"

namespace rivet {

void PlayerSkin::dress(const records::CarUpgrades& upgrades, int color) {
  Init(upgrades.armorActLev, upgrades.activeWheel, upgrades.nitroActLev, upgrades.engineActLev, upgrades.activeAbsorber,
       upgrades.ramSkiner, upgrades.activeDecal, color, upgrades.activeWeapon);
}

} // namespace rivet
