/*
 * Turns objects in several ways. `BodyTurn::turn` swings a body by `Tilt`, and the one-time
 * triggers and the endless rocking are built on it. The rest work alone: Rotator reverses a
 * hinge's motor at its limits, StepRotator turns by steps while the main car is in its trigger,
 * and MagicCircle spins without end.
 */
#include "race/props/Rotators.h"

#include "app/Audio.h"
#include "app/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsBody.h"

namespace rivet {
namespace {

constexpr float kQuarterTurn = 90;

void play(CircleRotator::enSound sound) {
  constexpr std::string_view kNames[] = {"",         "col_cars",    "col_metal", "col_stone",
                                         "col_wood", "axe_slash_1", "appear_2",  "Warrior_Axe_1"};
  if (sound != CircleRotator::enSound::none)
    Audio::PlayAsync(kNames[std::size_t(sound)]);
}

} // namespace

Routine BodyTurn::turn(float way) {
  // `t` holds the degrees still to go, and the clamp stops the last step from overshooting: a
  // `Tilt` of 10 at 4 degrees a step goes 4, 4, 2. A `way` of -1 turns back.
  for (float t = std::abs(Tilt); t > 0;) {
    co_await nextStep();
    const float degrees = std::clamp(Speed * world().time.delta(), -t, t);
    Body->turnTo(Body->object().angle() + (Tilt > 0 ? degrees : -degrees) * way);
    t -= std::abs(degrees);
  }
}

void CircleRotatorPlayer::onTruckEnter() {
  if (!std::exchange(rotated, true))
    start(turn(1));
}

CircleRotator::CircleRotator() : TruckTrigger(layers::kWheel) {}

void CircleRotator::onTruckEnter() {
  // Outside the test below, so it sounds at every entry, while the turn and its finish sound come
  // once.
  play(StartSound);
  if (!std::exchange(rotated, true))
    start(turnAndSound());
}

Routine CircleRotator::turnAndSound() {
  co_await turn(1);
  play(FinishSound);
}

void RockingTransform::onEnable() {
  // A swing that was cut short must not shift the ones after it.
  if (!StartTilt)
    StartTilt = Body->object().angle();
  Body->object().setAngle(*StartTilt);
  // With no tilt, `turn` would end without waiting, and `rock` would loop for ever within one
  // frame.
  if (Tilt != 0)
    start(rock());
}

Routine RockingTransform::rock() {
  for (float direction = 1;; direction = -direction)
    co_await turn(direction);
}

void Rotator::onStart() {
  startAngle = object().angle();
  joint = object().get<HingeJoint>();
}

void Rotator::onUpdate() {
  const float swing = signedAngle(object().angle() - startAngle);
  // Only the limit that it is heading for is tested, so the motor is not reversed again while the
  // object is still beyond the one it has just passed. With a `dx` of 30 it flips above 30, then
  // below -30.
  if (isLeft ? swing <= dx : swing >= -dx)
    return;
  isLeft = !isLeft;
  motorSpeed = -motorSpeed;
  // The strength is carried over from the joint's present motor, so the joint must already have
  // one.
  joint->setMotor(JointMotor{motorSpeed, joint->motor().value().strength});
}

PhysicsBody& StepRotator::target() {
  if (!_target)
    _target = object().get<PhysicsBody>();
  return *_target;
}

void StepRotator::onTriggerStay(Collider& other) {
  // This is called repeatedly while the car stays, so `moving` keeps steps from overlapping.
  // Without `Once`, a car still inside then starts the next.
  if (other.object().layer != layers::kMainCar || moving || triggered)
    return;
  triggered = Once;
  start(step());
}

Routine StepRotator::step() {
  moving = true;
  for (float done = 0; done < 1;) {
    // With a `rotateTime` of 0.5, a frame of 0.1 seconds turns a fifth of `dx`. Under a pause the
    // share is 0 and the angle holds.
    const float share = world().time.delta() / rotateTime;
    done += share;
    target().object().setAngle(target().object().angle() + dx * share);
    co_await nextFrame();
  }
  moving = false;
}

Routine MagicCircle::spin() {
  for (;;) {
    // The count starts at 90 / `Step` and also falls by `Step`: a `Step` of 3 counts down from 30,
    // which gives ten frames between two checks of `RZ`.
    for (float count = kQuarterTurn / Step; count > 0; count -= Step) {
      RZ -= world().time.delta() * rotationSpeed;
      Target->setLocalAngle(RZ);
      co_await nextFrame();
    }
    if (RZ <= 0)
      RZ = 2 * kQuarterTurn;
  }
}

} // namespace rivet
