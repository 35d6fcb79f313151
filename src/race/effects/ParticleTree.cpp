/*
 * Applies one query and one action to all the particle systems of an effect.
 */
#include "race/effects/ParticleTree.h"

#include "engine/core/Object.h"
#include "engine/render/Particles.h"

namespace rivet {

// An effect without particle systems counts as played out, because any_of over nothing is false.
bool anyParticlesAlive(Object& effect) {
  return std::ranges::any_of(effect.findAllInChildren<Particles>(), &Particles::alive);
}

void advanceParticles(Object& effect, float seconds) {
  for (Particles* particles : effect.findAllInChildren<Particles>())
    particles->advance(seconds);
}

} // namespace rivet
