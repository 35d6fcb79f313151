/*
 * Takes a pickup once: `Activate`, called from the trigger or by other code, disables the collider
 * and, in a started race, shows a glint and passes the boost to the RaceManager.
 */
#include "race/props/Boosts.h"

#include "app/Layers.h"
#include "engine/physics/Collider.h"
#include "race/RaceManager.h"
#include "race/effects/Pool.h"
#include "race/effects/ShadowPool.h"

namespace rivet {
namespace {

constexpr float kShadowSize = 0.75f;

} // namespace

void Boosts::onStart() { ShadowPool::Add(object(), kShadowSize); }

void Boosts::onTriggerBegin(Collider& other) {
  // The tag is tested first, so a touch by anything else leaves `Take` unset.
  if (other.object().tag == tags::kCarMainChild && !std::exchange(Take, true))
    Activate();
}

void Boosts::Activate() {
  object().get<Collider>()->setEnabled(false);
  RaceManager* race = RaceManager::instance();
  if (!race || !race->isStarted)
    return;
  Pool::instance().spawnAtPoint("PickupGlint", object().position());
  race->AddBoost(BoostType, Cost, &object(), false);
}

} // namespace rivet
