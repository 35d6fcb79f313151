/*
 * Answers touches with effects: the contact classes play pooled animations, the trigger classes
 * switch effect objects on.
 */
#include "race/props/Eruptions.h"

#include "app/Audio.h"
#include "app/Layers.h"

namespace rivet {

void VulcanoBang::onContactBegin(const Contact& contact) {
  const std::string& tag = contact.otherObject.tag;
  if (tags::isPlayerTruck(tag) || tag == tags::kCarEnemy)
    Pool::Animate(Pool::Explosion::vulcano, object().parent()->position() + Vec2{1, 0});
}

Explosion::Explosion() : TruckTrigger(layers::kCar) {}

void StartBurner::onTruckEnter() {
  // Every entry sets `played`, but it holds back later ones only with `Once`. The base's effect is
  // under the same test.
  if (std::exchange(played, true) && Once)
    return;
  Explosion::onTruckEnter();
  for (Object* effect : ParticlesObj)
    effect->setActive(true);
}

void ImpactEffect::onContactBegin(const Contact& contact) {
  // A contact may come without points, and `front` needs one, so the object's own position stands
  // in.
  Pool::Animate(effect_, contact.points.empty() ? object().position() : contact.points.front());
  Audio::Play(sound_);
  if (contact.otherObject.layer != layers::kGround)
    object().setActive(false);
}

} // namespace rivet
