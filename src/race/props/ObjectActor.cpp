/*
 * Wears an object down by contacts until it bursts. A contact hands its speed to `OnHit`, which
 * lowers the health; `HealthCheck` then either raises `damaged` or counts the obstacle and calls
 * `ObjectDestroy` for the scraps, the explosion, the removal and the sound. `broken_` makes
 * `OnHit` ignore everything after that.
 */
#include "race/props/ObjectActor.h"

#include "app/Audio.h"
#include "app/Layers.h"
#include "race/ObjectsActivator.h"
#include "race/RaceManager.h"
#include "race/effects/ShadowPool.h"

namespace rivet {
namespace {

constexpr float kSoftestLoudHit = 15;

// The debris leaves in a fan, from ahead and below to behind and above.
constexpr int kFanStart = -90;
constexpr int kFanStep = 22;
constexpr int kFanJitter = 9;
constexpr int kScrapForce = 5;
constexpr float kScrapSeconds = 2;
constexpr float kScrapGravity = 0.1f;

} // namespace

void ObjectActor::onCreate() {
  // Decided once, before any hit, because a broken object's health is 0 as well.
  _immortal = Health == 0;
  if (ShadowSize > 0)
    ShadowPool::Add(object(), ShadowSize);
}

void ObjectActor::onContactBegin(const Contact& contact) {
  const bool player = tags::isPlayerTruck(contact.otherObject.tag);
  // Stays set after the player's first touch, so a thing that the truck knocks into something else
  // still counts for the player when it breaks there.
  isMain = isMain || player;
  if (contact.otherObject.tag != tags::kGround)
    OnHit(contact.relativeSpeed(), isMain);
  if (player && contact.relativeSpeed() > kSoftestLoudHit)
    SetSoudnColl(CollisionSound);
}

void ObjectActor::OnHit(float magnitude, bool byPlayer) {
  if (_immortal || broken_)
    return;
  // The speed is cut to a whole number: at a health of 10, a hit at 4.9 leaves 6, and one below 1
  // costs nothing.
  Health -= int(magnitude);
  HealthCheck(byPlayer);
}

void ObjectActor::HealthCheck(bool byPlayer) {
  if (Health > 0)
    return damaged(Health);
  Health = 0;
  if (RaceManager* race = RaceManager::instance(); race && byPlayer && isCrushCheck) {
    ++race->obstaclesCrashed;
    race->OnMissionProgressUpdateInvoke();
  }
  ObjectDestroy();
}

void ObjectActor::ObjectDestroy() {
  broken_ = true;
  if (scrap != Pool::Scraps::none)
    throwScraps();
  if (explosion != Pool::Explosion::none)
    Pool::Animate(explosion, object());
  if (ObjectsActivator* activator = ObjectsActivator::activator()) {
    object().setActive(false);
    activator->DestroyedObject(object());
  }
  SetSoudnExp(CrashSound);
}

void ObjectActor::throwScraps() const {
  Random& random = world().random;
  for (int i = 0; i < amountScraps; ++i) {
    // The default 8 scraps leave at -90, -68 and so on up to 64 degrees. The jitter is less than
    // half a step, so neighbours keep their order.
    const int angle = kFanStart + kFanStep * i + random.integer(-kFanJitter, kFanJitter);
    const int force = kScrapForce + random.integer(-1, 2);
    Pool::Scrap(scrap, object().position(), float(angle), float(force), kScrapSeconds, true, kScrapGravity);
  }
}

void ObjectActor::SetSoudnColl(enCollSound sound) {
  if (sound != enCollSound::none)
    Audio::PlayAsync(kCollSounds[std::size_t(sound)]);
}

void ObjectActor::SetSoudnExp(enCrashSound sound) {
  if (sound != enCrashSound::none)
    Audio::PlayAsync(kCrashSounds[std::size_t(sound)]);
}

} // namespace rivet
