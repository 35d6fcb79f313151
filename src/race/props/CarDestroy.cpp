/*
 * Wrecks a parked car at the first hard enough contact with the truck: the sprite changes, the
 * collider goes off, and an explosion and a sound follow.
 */
#include "race/props/CarDestroy.h"

#include "app/Audio.h"
#include "app/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "race/props/ObjectActor.h"

namespace rivet {
namespace {

constexpr float kGentlestCrash = 5;

} // namespace

void CarDestroy::onStart() {
  Body = object().get<SpriteRenderer>();
  Box = object().get<Collider>();
}

void CarDestroy::onContactBegin(const Contact& contact) {
  // A contact at exactly 5 is still too soft unless `OnlyCarDestroy` is set.
  const bool hardEnough = OnlyCarDestroy || contact.relativeSpeed() > kGentlestCrash;
  if (contact.otherObject.tag == tags::kCarMainChild && hardEnough && !std::exchange(isCarDestroyed, true))
    Destruct();
}

void CarDestroy::Destruct() {
  std::string wreck(Body->spriteName());
  // Only the last character is replaced, so "car_0" would become "car_1". The name must not be
  // empty.
  wreck.back() = '1';
  Body->setSprite(wreck);
  Box->setEnabled(false);
  Pool::Animate(object().get<ObjectActor>()->explosion, object().position());
  Audio::PlayAsync("crash_car1");
}

} // namespace rivet
