#include "app/Layers.h"

#include "engine/physics/Physics.h"

namespace rivet {
namespace {

PhysicsRules makePhysicsRules() {
  using namespace layers;
  PhysicsRules rules{.gravity = {0, -20}};
  LayerTable& table = rules.layers;
  table.meetOnly(kMainCar, ~LayerMask(kMainCar));
  table.meetOnly(kEnemyCar, ~LayerMask(kEnemyCar));
  table.meetOnly(kWheel, kDefault);
  table.meetOnly(kWheels, kDefault);
  table.meetOnly(kRam, {kDefault, kPickup, kEnemyCar});
  table.meetOnly(kRocket, {kDefault, kGround, kMainCar, kEnemyCar});
  table.meetOnly(kDeck, {kMainCar, kEnemyCar});
  table.meetOnly(kTrap, {kMainCar, kEnemyCar});
  table.meetOnly(kPickup, {kMainCar, kRam});
  table.meetOnly(kWater, {kDefault, kMainCar, kEnemyCar});
  table.meetOnly(kTruckSensor, kCar);
  table.meetOnly(kDeadCar, kGround);
  table.meetOnly(kNonCollision, {});
  // Only props react to a truck's marker. Left to the trucks around it and the ground, it would be tested against all
  // their parts in every sub-step, for notices that nothing reads. A wreck's loose wheels on this layer are solid.
  table.triggersMeetOnly(kCar, {kDefault, kTruckSensor});
  return rules;
}

const PhysicsRulesRegistration registration(makePhysicsRules);

} // namespace
} // namespace rivet
