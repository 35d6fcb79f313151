/*
 * Stretches a strut from its pivot to the wheel in each late update, then takes over the twin's
 * sprite if one was set and its name differs.
 */
#include "vehicle/skin/Strut.h"

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

namespace rivet {

Strut::Strut(Object& wheel, float drawnLength) : wheel_(wheel), drawnLength_(drawnLength) {}

void Strut::mirror(SpriteRenderer& twin) {
  twin_ = twin;
  own_ = object().get<SpriteRenderer>();
}

void Strut::reachWheel() {
  // Measured in the truck's own space, since the screens show trucks scaled.
  const Vec2 span = object().parent()->pose().toLocal(wheel_->position()) - object().localPosition();
  object().setLocalAngle(angleOf(span));
  // With a drawn length of 2, a hub 3 units away gives a scale of 1.5 along the strut; its
  // thickness stays as drawn.
  object().setLocalScale({glm::length(span) / drawnLength_, 1});
}

void Strut::onLateUpdate() {
  if (wheel_)
    reachWheel();
  if (twin_ && own_ && own_->spriteName() != twin_->spriteName())
    own_->setSprite(twin_->spriteName());
}

} // namespace rivet
