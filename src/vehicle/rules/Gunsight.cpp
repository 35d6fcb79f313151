/*
 * Keeps the list of possible targets and scans all of it whenever a target is asked for, added or
 * removed, so newTarget follows the list.
 */
#include "vehicle/rules/Gunsight.h"

#include "engine/core/Object.h"

namespace rivet {

Object* Gunsight::Target() {
  const Object* from = viewpoint();
  const auto distanceTo = [from](const Object* target) { return glm::distance(target->position(), from->position()); };
  newTarget = nullptr;
  // Without a viewpoint the first live entry wins; at equal distances the earlier one stays.
  for (Object* target : Targets)
    if (target && (!newTarget || (from && distanceTo(target) < distanceTo(newTarget))))
      newTarget = target;
  return newTarget;
}

void Gunsight::AddTarget(Object* target) {
  Targets.push_back(target);
  Target();
}

void Gunsight::RemoveTarget(Object* target) {
  if (const auto found = std::ranges::find(Targets, target, &Handle<Object>::get); found != Targets.end())
    Targets.erase(found);
  Target();
}

bool Gunsight::isChasing() const {
  return MainCar && Body && Body->position().x < MainCar->position().x &&
         glm::distance(Body->position(), MainCar->position()) <= Radius;
}

} // namespace rivet
