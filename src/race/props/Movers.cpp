/*
 * Moves and scales objects from coroutines. MOVEDOWNUP loops while it is enabled; a TargetChange
 * waits for a collider on one of its layers, runs its subclass's `change` and then sets
 * `isChanged`.
 */
#include "race/props/Movers.h"

#include "app/Audio.h"
#include "app/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace rivet {
namespace {

constexpr float kGrowth = 0.2f;

} // namespace

void MOVEDOWNUP::onEnable() {
  // The top is read anew at each enabling, which is why `onDisable` puts the object back there.
  // Otherwise a stroke cut short halfway would lower the whole range.
  yTempMax = object().localPosition().y;
  yTempMin = yTempMax - MaxPoY;
  corut = start(bob());
}

void MOVEDOWNUP::onDisable() {
  corut.stop();
  object().setLocalPosition({object().localPosition().x, yTempMax});
}

Routine MOVEDOWNUP::bob() {
  for (;;) {
    // On the first pass the object is at the top already, so this loop is skipped and the stroke
    // begins downwards.
    while (object().localPosition().y < yTempMax) {
      move(speed);
      co_await nextFrame();
    }
    while (object().localPosition().y > yTempMin) {
      move(-speed);
      co_await nextFrame();
    }
    co_await waitSeconds(zatrimka);
  }
}

void MOVEDOWNUP::move(float by) {
  // Under a pause it would move through the truck that stands on it.
  if (world().time.delta() > 0)
    object().setLocalPosition(object().localPosition() + rotated({0, by}, object().localAngle()));
}

void TargetChange::onTriggerBegin(Collider& other) {
  if (isChanged || !CollideLayers.has(other.object().layer))
    return;
  start(changeToEnd());
  if (DisableLayer)
    changeLayer(*Target, layers::kNonCollision);
}

Routine TargetChange::changeToEnd() {
  co_await change();
  isChanged = true;
}

// `apply` is taken by value because the coroutine goes on running after the caller's lambda is
// gone.
Routine TargetChange::approach(std::function<void(float)> apply) {
  // The last share can pass 1: with a `_Time` of 1 and frames of 0.3 seconds it goes 0.3, 0.6,
  // 0.9, 1.2. The callers clamp it.
  for (float share = 0; share < 1;) {
    if (const float seconds = world().time.delta(); seconds > 0)
      apply(share += seconds / _Time);
    co_await nextFrame();
  }
}

Routine TransformChanging::change() {
  constexpr std::string_view kSounds[] = {"", "col_cars", "col_metal", "col_stone", "col_wood", "appear_2"};
  if (StartSound != enSound::none)
    Audio::PlayAsync(kSounds[std::size_t(StartSound)]);
  // Each lerp starts from where the target is now, hence the easing: shares of 0.25 and then 0.5
  // bring it 0.25 and then 0.625 of the way.
  return approach([this](float share) { Target->setPosition(lerpClamped(Target->position(), _finish, share)); });
}

Routine Appear::change() {
  while (_Time > 0) {
    Target->setLocalScale(Target->localScale() + kGrowth);
    --_Time;
    co_await nextFrame();
  }
}

Routine Appear1::change() {
  return approach([this](float share) { Target->setLocalScale(lerpClamped(Target->localScale(), _finish, share)); });
}

} // namespace rivet
