/*
 * Draws a sector first and then works out the angle that brings the wheel to rest on it, so the
 * motion never decides the result. A direct spin, a fling by touch and the end of free turning all
 * go through spin(), which moves the wheel along SpinCurve and finishes in SpinEnd. The flag
 * `spinning` keeps a second spin from starting meanwhile.
 */
#include "rewards/wheel/FortuneBase.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"

#include <numeric>

namespace rivet {
namespace {

constexpr float kTurn = 360;
constexpr float kFlingAngle = 5 * kTurn;
constexpr float kFlingSeconds = 5;
/// A stop that is longer than this gives up one turn.
constexpr float kLongStop = 420;

} // namespace

float FortuneBase::totalWeight() const {
  const float sum = std::accumulate(weight.begin(), weight.end(), 0.0f);
  return sum > 0 ? sum : -1;
}

int FortuneBase::getRandomSector() {
  const float draw = world().random.unit();
  const float total = totalWeight();
  const int last = int(weight.size()) - 1;
  float reached = 0;
  for (int sector = 0; sector < last; ++sector) {
    // Weights 1, 2, 1 give the limits 0.25 and 0.75, so a draw of 0.5 picks sector 1. The last
    // sector takes whatever remains, rounding included.
    reached += weight[sector] / total;
    if (draw <= reached)
      return sector;
  }
  return last;
}

float FortuneBase::CurrentAngle() const { return wheelTransform->localAngle(); }

void FortuneBase::SetCurrentAngle(float degrees) { wheelTransform->setLocalAngle(positiveAngle(degrees)); }

// The signed turn from the present angle to a place in the sector: 0 is its middle, -1 and 1 its
// edges. With eight sectors, a zero angle of 0 and the wheel at 0, the middle of sector 2 is 45 *
// 1.5 = 67.5 degrees away.
float FortuneBase::angleTo(int sector, float halfSectorsOff) const {
  const float width = kTurn / float(weight.size());
  return ZeroSectorAngle - CurrentAngle() + width * (float(sector) + (halfSectorsOff - 1) / 2);
}

float FortuneBase::jitter() const { return world().random.between(-omission, omission); }

void FortuneBase::DoSpin() {
  if (!canSpin || spinning)
    return;
  const int sector = getRandomSector();
  const float turns = UseFixedParams ? float(FixedCircles) * kTurn : -kFlingAngle;
  start(spin(sector, turns + angleTo(sector, jitter()), UseFixedParams ? FixedSpinTime : kFlingSeconds));
}

void FortuneBase::DoFakeSpin() {
  if (!spinning)
    start(turnFreely());
}

Routine FortuneBase::turnFreely() {
  spinning = turningFreely_ = true;
  while (turningFreely_) {
    SetCurrentAngle(CurrentAngle() + startSpeed / 100);
    co_await nextFrame();
  }

  // The faster it turned, the more room it gets to slow down in.
  const int sector = getRandomSector();
  float angle = angleTo(sector, 0) + kTurn;
  while (angle / FixedSpinTime < startSpeed / std::numbers::pi_v<float>)
    angle += kTurn;
  if (angle > kLongStop)
    angle -= kTurn;
  // The time grows with the way left: 180 degrees take 1.5 seconds, 360 take 2.
  co_await spin(sector, angle, angle / kTurn + 1);
}

Routine FortuneBase::spin(int sector, float angle, float seconds) {
  const float from = CurrentAngle();
  spinning = true;
  heading_ = sector;
  OnSpinStarted();
  for (float elapsed = 0; elapsed < seconds; elapsed += kFrameSeconds) {
    // Each step is measured from the starting angle, so rounding does not add up over the frames.
    SetCurrentAngle(from + SpinCurve.at(elapsed / seconds) * angle);
    co_await nextFrame();
  }
  SpinEnd(sector);
}

void FortuneBase::stopNow() {
  // The routine has to stop first, or it would go on turning the wheel and end the spin a second
  // time.
  stopRoutines();
  const int sector = heading_ ? *heading_ : getRandomSector();
  SetCurrentAngle(CurrentAngle() + angleTo(sector, 0));
  SpinEnd(sector);
}

void FortuneBase::SpinEnd(int sector) {
  // The state is cleared before the event, so a listener already sees the wheel at rest and may
  // spin it again.
  spinning = turningFreely_ = false;
  heading_.reset();
  OnSpinEnded(sector);
}

Vec2 FortuneBase::fromCentre(Vec2 point) const { return point - ui::screenPosition(*wheelTransform); }

void FortuneBase::TouchBegin(const ui::Pointer& pointer) {
  const Vec2 grip = fromCentre(pointer.pressPosition);
  if (!isIdle() || glm::length(grip) < minTouchRadius)
    return;
  draging = true;
  tempAngle = angleOf(grip);
}

void FortuneBase::TouchMove(const ui::Pointer& pointer) {
  if (spinning || !canSpin)
    return;
  const Vec2 grip = fromCentre(pointer.position);
  // Too near the centre, a drag is treated as a release.
  if (glm::length(grip) < minTouchRadius)
    return TouchEnd(pointer);
  SetCurrentAngle(CurrentAngle() + angleOf(grip) - tempAngle);
  tempAngle = angleOf(grip);
}

void FortuneBase::TouchEnd(const ui::Pointer& pointer) {
  if (spinning || !canSpin)
    return;
  draging = false;
  const int sector = getRandomSector();
  // Only the movement since the last TouchMove counts. Its sign sets the direction of the five
  // turns; with the default limit, a step of 0.5 starts no spin.
  const float step = signedAngle(angleOf(fromCentre(pointer.position)) - tempAngle);
  if (std::abs(step) >= ignoreMoveLessThan)
    start(spin(sector, (step < 0 ? -kFlingAngle : kFlingAngle) + angleTo(sector, jitter()), kFlingSeconds));
}

} // namespace rivet
