#include "race/effects/IgnorePauseParticle.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Particles.h"
#include "race/effects/ParticleTree.h"

namespace rivet {

void IgnorePauseParticle::onCreate() {
  particle = object().get<Particles>();
  particle->sortingLayer = SortingLayer::Particles;
}

void IgnorePauseParticle::onEnable() { lastTime = world().time.realNow(); }

void IgnorePauseParticle::onUpdate() {
  const Time& time = world().time;
  const auto passed = float(time.realNow() - std::exchange(lastTime, time.realNow()));
  // The particles have made the game's share of that time by themselves.
  advanceParticles(particle->object(), passed - time.delta());
}

} // namespace rivet
