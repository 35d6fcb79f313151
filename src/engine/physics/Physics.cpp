/*
 * Keeps a set of physics rules for each world, made by the registered function or by default, and
 * lets game code move a live object to another layer or cast a ray.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/Simulation.h"

namespace rivet {
namespace {

/// Set before `main` and never after.
PhysicsRules (*makeRules)() = nullptr;

struct WorldRules {
  PhysicsRules rules = makeRules ? makeRules() : PhysicsRules{};
};

} // namespace

PhysicsRulesRegistration::PhysicsRulesRegistration(PhysicsRules (*make)()) { makeRules = make; }

PhysicsRules& physicsRules() { return service<WorldRules>().rules; }

void changeLayer(Object& object, Layer layer) {
  object.layer = layer;
  for (const auto& component : object.components()) {
    if (auto* collider = dynamic_cast<Collider*>(component.get())) {
      for (b2Fixture* fixture : collider->native_->fixtures) {
        // Existing contacts are filtered again only after Refilter, and what slept on the fixture
        // must wake to notice that it may fall.
        fixture->Refilter();
        wakeWithNeighbours(*fixture->GetBody());
      }
    }
  }
}

std::optional<RayHit> castRay(Vec2 origin, Vec2 direction, float length, LayerMask layers) {
  return simulation().castRay(origin, origin + normalizedOrZero(direction) * length, layers);
}

} // namespace rivet
