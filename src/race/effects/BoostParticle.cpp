/*
 * Runs one fading routine for each sprite, drifts three of the four groups meanwhile, and switches
 * its object off once no child is active. Fading sets the length of the effect, since the other
 * routines end when sprites go inactive.
 */
#include "race/effects/BoostParticle.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

namespace rivet {
namespace {

constexpr float kFadeStep = 0.08f;
/// Enough steps to reach full strength.
constexpr int kFadeFrames = 13;
constexpr float kDriftStep = 0.13f;

} // namespace

void BoostParticle::onEnable() {
  // The fades start before the rest because they activate the sprites; a drift that finds its
  // sprite inactive ends at once.
  for (const Sprites* group : {&Effect_1, &Effect_2, &Effect_3_1, &Effect_3_2})
    for (SpriteRenderer* sprite : *group)
      start(fade(sprite));
  for (SpriteRenderer* sprite : Effect_2)
    start(drift(sprite->object(), Vec2{world().random.integer(-1, 1), world().random.integer(-1, 1)}, kDriftStep));
  for (SpriteRenderer* sprite : Effect_3_1)
    start(drift(sprite->object(), {}, kDriftStep));
  for (SpriteRenderer* sprite : Effect_3_2)
    start(drift(sprite->object(), {}, -kDriftStep));
  start(watch());
}

Routine BoostParticle::fade(Handle<SpriteRenderer> sprite) {
  sprite->object().setActive(true);
  for (int frame = 1; frame <= 2 * kFadeFrames; ++frame) {
    // Rises from 0.08 at frame 1 to 1.04 at frame 13, then falls to 0 at frame 26.
    sprite->color.a = kFadeStep * float(std::min(frame, 2 * kFadeFrames - frame));
    co_await nextFrame();
  }
  sprite->object().setActive(false);
}

Routine BoostParticle::drift(Handle<Object> sprite, Vec2 from, float step) {
  for (Vec2 place = from; sprite->active();) {
    place.y += step;
    sprite->setLocalPosition(place);
    co_await nextFrame();
  }
}

Routine BoostParticle::watch() {
  while (std::ranges::any_of(object().children(), &Object::active))
    co_await nextFrame();
  object().setActive(false);
}

} // namespace rivet
