/*
 * Tells a truck's wheels and bodies by their components, not by their names.
 */
#include "vehicle/TruckAnatomy.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "vehicle/rockets/IItemBase.h"

namespace rivet {

Objects wheelsOf(Object& truck) {
  Objects wheels;
  // Trigger circles and circles on objects without a body are passed over.
  for (CircleCollider* circle : truck.findAllInChildren<CircleCollider>())
    if (!circle->isTrigger() && circle->object().get<PhysicsBody>())
      wheels.push_back(circle->object());
  return wheels;
}

Bodies wheelBodiesOf(Object& truck) {
  Bodies bodies;
  for (Object* wheel : wheelsOf(truck))
    bodies.push_back(wheel->get<PhysicsBody>());
  return bodies;
}

Bodies bodiesOf(Object& truck) {
  Bodies bodies;
  // Objects with IItemBase are left out, so shove and limitSpeed do not act on them.
  for (PhysicsBody* found : truck.findAllInChildren<PhysicsBody>())
    if (!found->object().get<IItemBase>())
      bodies.push_back(found);
  return bodies;
}

} // namespace rivet
