/*
 * Pushes a truck while a collider of its car layer stays in the trigger, and plays a sound as the
 * player's truck enters.
 */
#include "race/props/ForceField.h"

#include "app/Audio.h"
#include "app/Layers.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "vehicle/Truck.h"

namespace rivet {

void ForceField::onTriggerBegin(Collider& other) {
  if (tags::isPlayerTruck(other.object().tag))
    Audio::Play(sound_);
}

void ForceField::onTriggerStay(Collider& other) {
  const Truck* truck = other.object().layer == layers::kCar ? other.object().findInParents<Truck>() : nullptr;
  if (!truck)
    return;
  const Vec2 push = rotated(acceleration_, object().pose().right);
  // Only the speed along the push counts, so with a positive top speed a truck that comes against
  // it is still pushed.
  if (glm::dot(other.body()->velocity(), normalizedOrZero(push)) >= topSpeed_)
    return;
  // Force is acceleration times mass, so light and heavy bodies of the truck gain speed alike.
  for (PhysicsBody* body : truck->BodyRegitBodyes())
    body->addForce(push * body->mass());
}

} // namespace rivet
