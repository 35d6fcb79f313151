/*
 * Plays three equal phases in a routine started at each enabling, then switches its own object
 * off, so that enabling it again replays them. Creation must come first: it records the beam's
 * full scale, closes the beam and fills the particle list that the routine uses.
 */
#include "race/effects/BoostEffect.h"

#include "engine/core/World.h"

namespace rivet {
namespace {

constexpr int kPhases = 3;
constexpr float kSmallestParticle = 3;
constexpr float kLargestParticle = 5;
/// How far below the line the particles head for.
constexpr float kFallDepth = 4;

} // namespace

void BoostEffect::onCreate() {
  lineMaxScale = _Line->localScale();
  lineMinScale = {0, lineMaxScale.y};
  _Line->setLocalScale(lineMinScale);
  if (!_Particle)
    return;
  for (int i = 0; i < ParticlesNumber; ++i)
    Particles.push_back(_Particle->copy(object()));
  // The original joins its copies, so a ParticlesNumber of 5 gives six particles.
  Particles.push_back(_Particle);
}

Routine BoostEffect::play() {
  for (Object* particle : Particles) {
    scatter(*particle, world().random.between(0, lineMaxScale.y / 2));
    particle->setActive(true);
  }
  co_await phase(lineMaxScale, true);
  co_await phase(std::nullopt, true);
  for (Object* particle : Particles)
    particle->setActive(false);
  co_await phase(lineMinScale, false);
  object().setActive(false);
}

Routine BoostEffect::phase(std::optional<Vec2> lineScale, bool raining) {
  const float rate = kPhases / _Time;
  for (float t = 0; t < 1;) {
    if (const float seconds = world().time.delta(); seconds > 0) {
      t += seconds * rate;
      // Blends from the scale already reached, not from the phase's first, so the beam runs ahead
      // of an even pace. The last step has t at 1 or more and lands on the target.
      if (lineScale)
        _Line->setLocalScale(lerpClamped(_Line->localScale(), *lineScale, t));
      if (raining)
        rain();
    }
    co_await nextFrame();
  }
}

void BoostEffect::scatter(Object& particle, float height) const {
  const float reach = lineMaxScale.x / 3;
  particle.setPosition(_Line->position() + Vec2{world().random.between(-reach, reach), height});
  particle.setLocalScale(world().random.between(kSmallestParticle, kLargestParticle));
}

void BoostEffect::rain() const {
  const float floor = _Line->position().y;
  for (Object* particle : Particles) {
    if (particle->position().y <= floor)
      scatter(*particle, lineMaxScale.y / 2);
    // Each step covers a share of what is left and so shrinks near the goal; with the goal below
    // the floor, particles still cross it and are scattered again.
    const Vec2 place = particle->position();
    particle->setPosition(
        lerpClamped(place, {place.x, floor - kFallDepth}, world().random.between(Speed / 100, Speed / 10)));
  }
}

} // namespace rivet
