/*
 * Sorts the contacts of the truck's front so that the two body parts of one opponent make a single
 * knock. Both begin and stay contacts go through `touchesOtherPart`, which keeps a list of recent
 * touches; a begin that it does not reject goes on to the car's `onRamCollide` and may shake the
 * camera.
 */
#include "race/props/RamTrigger.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "race/camera/CarFollow.h"
#include "vehicle/Car2DController.h"
#include "vehicle/ContactReporters.h"

namespace rivet {
namespace {

constexpr float kShakingSpeed = 25;

} // namespace

void RamTrigger::onContactBegin(const Contact& contact) {
  if (touchesOtherPart(contact.otherObject))
    return;
  if (auto* car = object().findInParents<Car2DController>())
    car->onRamCollide(contact);
  if (CarFollow* camera = CarFollow::instance(); camera && contact.relativeSpeed() > kShakingSpeed)
    camera->Shake();
}

// Called only to renew the touch. Without it a lasting touch would expire, and meeting the other
// part would count as a new knock.
void RamTrigger::onContactStay(const Contact& contact) { touchesOtherPart(contact.otherObject); }

bool RamTrigger::touchesOtherPart(Object& part) {
  // An object without a CarComponentDamage or a truck above it is not recorded, and its contacts
  // all pass.
  Truck* truck = part.get<CarComponentDamage>() ? part.findInParents<Truck>() : nullptr;
  if (!truck)
    return false;
  // A touch is renewed in every step, so one of the last frame's still holds.
  const std::int64_t now = world().time.frame();
  // In frame 10, touches from frames 9 and 10 stay and one from frame 8 goes.
  std::erase_if(touching_, [now](const Touch& touch) { return !touch.part || !touch.truck || touch.frame < now - 1; });
  // The truck must match too, so running into a second opponent is still a new knock.
  const bool other = std::ranges::any_of(
      touching_, [&](const Touch& touch) { return touch.truck.get() == truck && touch.part.get() != &part; });
  const auto same = std::ranges::find(touching_, &part, [](const Touch& touch) { return touch.part.get(); });
  if (same != touching_.end())
    same->frame = now;
  else
    touching_.push_back({&part, truck, now});
  return other;
}

} // namespace rivet
