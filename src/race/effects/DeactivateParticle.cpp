/*
 * Waits for an effect's particles to end, then switches its object off; an object without
 * Particles goes off without waiting.
 */
#include "race/effects/DeactivateParticle.h"

#include "engine/core/Object.h"
#include "engine/render/Particles.h"
#include "race/effects/ParticleTree.h"

namespace rivet {
namespace {

constexpr float kSecondsBetweenChecks = 0.5f;
constexpr int kMostChecks = 6;

} // namespace

Routine DeactivateParticle::CheckIfAlive() {
  if (object().get<Particles>()) {
    int checks = 0;
    // The wait comes first, so particles have half a second to appear.
    do
      co_await waitSeconds(kSecondsBetweenChecks);
    while (++checks < kMostChecks && anyParticlesAlive(object()));
  }
  object().setActive(false);
}

} // namespace rivet
