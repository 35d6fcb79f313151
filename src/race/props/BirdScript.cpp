/*
 * Ties a bird's flight to its visibility: coming into view enables the collider and starts the
 * `fly` coroutine, leaving view switches the collider and the object off. A hit by the truck
 * clears `isLive`, the flag that takes `fly` from its flying loop to its falling one.
 */
#include "race/props/BirdScript.h"

#include "app/Audio.h"
#include "app/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/VisibilityWatcher.h"

namespace rivet {
namespace {

constexpr float kCryVolume = 0.5f;
/// Degrees a physics step.
constexpr float kTumble = 20;

} // namespace

void BirdScript::onStart() {
  object().get<Collider>()->setEnabled(false);
  auto& watcher = *object().get<VisibilityWatcher>();
  watcher.shown.add(this, [this] { setSeen(true); });
  watcher.hidden.add(this, [this] { setSeen(false); });
}

void BirdScript::setSeen(bool seen) {
  object().get<Collider>()->setEnabled(seen);
  object().setActive(seen);
  if (seen)
    start(fly());
}

Routine BirdScript::fly() {
  while (isLive) {
    object().setPosition(object().position() + Speed);
    co_await nextStep();
  }
  // The moves are per physics step but the limit is in seconds, so a `FallTime` of 5 tumbles for
  // five seconds of world time.
  while (FallTime > 0) {
    FallTime -= world().time.delta();
    object().setPosition(object().position() + FallSpeed);
    object().setAngle(object().angle() + kTumble);
    co_await nextStep();
  }
  object().setActive(false);
}

void BirdScript::onTriggerBegin(Collider& other) {
  // The exchange lets the cry play for the first hit only.
  if (other.object().tag == tags::kCarMainChild && std::exchange(isLive, false))
    Audio::Play(Sound, kCryVolume);
}

} // namespace rivet
