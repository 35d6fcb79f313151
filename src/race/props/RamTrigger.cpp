#include "race/props/RamTrigger.h"

#include "engine/core/Object.h"
#include "race/camera/CarFollow.h"
#include "vehicle/Car2DController.h"

namespace rivet {
namespace {

constexpr float kShakingSpeed = 25;

} // namespace

void RamTrigger::onContactBegin(const Contact& contact) {
  if (auto* car = object().findInParents<Car2DController>())
    car->onRamCollide(contact);
  if (CarFollow* camera = CarFollow::instance(); camera && contact.relativeSpeed() > kShakingSpeed)
    camera->Shake();
}

} // namespace rivet
