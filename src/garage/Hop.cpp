/*
 * Stops the truck's body, then gives it a random kick.
 */
#include "garage/Hop.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsBody.h"
#include "vehicle/Car2DController.h"

namespace rivet {

void hop(Car2DController& truck) {
  constexpr float kGreatestKick = 15;
  PhysicsBody& body = *truck.object().get<PhysicsBody>();
  Random& random = world().random;
  body.setVelocity({});
  // The mass cancels out, so each axis gains up to 15 in speed whatever the truck weighs.
  body.addImpulse(Vec2{random.between(0.0f, 1.0f), random.between(0.0f, 1.0f)} * body.mass() * kGreatestKick);
}

} // namespace rivet
