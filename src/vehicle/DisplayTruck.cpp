/*
 * Spawns a truck for show and dresses it from its upgrade record, with either working springs or
 * its physics switched off.
 */
#include "vehicle/DisplayTruck.h"

#include "app/ProgressManager.h"
#include "engine/core/Scenes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "vehicle/Car2DController.h"
#include "vehicle/Upgrades.h"
#include "vehicle/skin/PlayerSkin.h"

#include <fmt/core.h>

namespace rivet {

Car2DController& spawnDisplayTruck(int truck, Object& parent, Vec2 localPosition, Showing showing) {
  Object& root = spawnRequired(fmt::format("Car_Player_{}", truck), &parent);
  root.setLocalPosition(localPosition);
  auto& controller = *root.get<Car2DController>();
  redressDisplayTruck(controller, truck);
  if (showing == Showing::Sprung) {
    controller.InitForDisplay(truck);
    return controller;
  }
  // With colliders and bodies off, the simulation cannot move the picture or let it push anything,
  // so no module needs setting up.
  for (Collider* collider : root.findAllInChildren<Collider>())
    collider->setEnabled(false);
  for (PhysicsBody* body : controller.BodyRegitBodyes())
    body->setEnabled(false);
  return controller;
}

void redressDisplayTruck(Car2DController& controller, int truck) {
  const auto& upgrades = progress().GetCar(truck);
  // A fully built truck keeps its template's look, whatever its record holds.
  if (!isFullyBuiltTruck(truck))
    controller.skin().dress(upgrades, upgrades.activeColor);
}

} // namespace rivet
