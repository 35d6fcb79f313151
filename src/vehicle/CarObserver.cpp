/*
 * Counts a truck's flips by adding up how far it turns between landings. FlipCheck adds each
 * step's change of angle to rotAccum, while contacts of the body and the wheels reach Contact,
 * which may clear the sum or the streak. A large enough sum goes to countFlip, which updates the
 * signed streak and raises OnFlipevent.
 */
#include "vehicle/CarObserver.h"

#include "app/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "vehicle/ContactReporters.h"

#include <limits>

namespace rivet {
namespace {

constexpr float kFlipDegrees = 300;
/// A turn that has got this far survives a landing.
constexpr float kCommittedDegrees = 255;

} // namespace

void CarObserver::SetFlipCountWithDir(int count) {
  using Limits = std::numeric_limits<std::int8_t>;
  _flipCountWithDir = std::int8_t(std::clamp<int>(count, Limits::min(), Limits::max()));
}

void CarObserver::Contact(const rivet::Contact& colis, bool isWheel) {
  if (colis.otherObject.layer == layers::kEnemyCar)
    return;
  if (!isWheel)
    _flipCountWithDir = 0;
  if (std::abs(rotAccum) < kCommittedDegrees)
    rotAccum = 0;
}

void CarObserver::onEnable() {
  CheckFlip = true;
  // Enabling again must not leave two loops adding to one sum.
  stopRoutines();
  start(FlipCheck());
}

void CarObserver::onStart() {
  for (CarComponentDamage* part : object().findAllInChildren<CarComponentDamage>())
    part->CollisEvent.add(this, &CarObserver::Contact);
  for (WheelComponent* wheel : object().findAllInChildren<WheelComponent>())
    wheel->WheelCollisEvent.add(this, &CarObserver::Contact);
}

Routine CarObserver::FlipCheck() {
  while (CheckFlip) {
    const float before = positiveAngle(object().angle());
    co_await nextStep();
    // Crossing zero, as from 359 to 1, gives -358, which is a wrap and not a turn, so that step is
    // dropped.
    if (const float turned = positiveAngle(object().angle()) - before; std::abs(turned) < 180)
      rotAccum -= turned;
    if (std::abs(rotAccum) >= kFlipDegrees)
      countFlip(std::exchange(rotAccum, 0) > 0 ? 1 : -1);
  }
}

void CarObserver::countFlip(int direction) {
  // A flip the other way restarts the streak: 2 followed by a backward flip gives -1.
  const bool sameWay = (_flipCountWithDir < 0) == (direction < 0);
  SetFlipCountWithDir(sameWay ? _flipCountWithDir + direction : direction);
  logInfo("{}", FlipCountWithDir());
  OnFlipevent(FlipCountWithDir());
}

} // namespace rivet
