/*
 * Switches the effects on when the truck enters, then advances them by hand while time is almost
 * stopped; _list is empty until then, so onUpdate does nothing earlier.
 */
#include "race/props/TrigerColliderFinisheffect.h"

#include "engine/core/World.h"
#include "race/effects/ParticleTree.h"

namespace rivet {
namespace {

constexpr float kStoppedScale = 0.01f;

} // namespace

void TrigerColliderFinisheffect::onTruckEnter() {
  _list = _arrObj;
  for (Object* effect : _list)
    effect->setActive(true);
}

void TrigerColliderFinisheffect::onUpdate() {
  if (world().time.scale < kStoppedScale)
    for (Object* effect : _list)
      advanceParticles(*effect, kFrameSeconds);
}

} // namespace rivet
