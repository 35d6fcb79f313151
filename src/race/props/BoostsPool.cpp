/*
 * Recycles pickups by kind: `AddBoost` looks for one that is switched off, `Create` spawns and
 * records another if there is none, and both end in `CurrectBoost`, which places it and sets its
 * cost.
 */
#include "race/props/BoostsPool.h"

#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "race/props/Boosts.h"

namespace rivet {

std::string_view BoostsPool::templateName(BoostKind kind) {
  constexpr std::string_view kNames[] = {"Coin", "Health", "Nitro", "Rocket"};
  // A value past the last name, such as 4, gives an empty view, at which `Create` returns without
  // spawning.
  return std::size_t(kind) < std::size(kNames) ? kNames[std::size_t(kind)] : std::string_view();
}

void BoostsPool::AddBoost(BoostKind Type, float cost, bool StartActive, Vec2 startpos) {
  auto& made = service<BoostsPool>().BoostDict[Type];
  // Handles that have gone empty are dropped first, since the loop below dereferences every entry.
  std::erase_if(made, [](const Handle<Object>& pickup) { return !pickup; });
  for (Object* pickup : made)
    if (!pickup->active())
      return CurrectBoost(*pickup, cost, StartActive, startpos);
  Create(Type, cost, StartActive, startpos);
}

void BoostsPool::Create(BoostKind Type, float cost, bool StartActive, Vec2 startpos) {
  if (templateName(Type).empty())
    return;
  Object& pickup = spawnRequired(templateName(Type));
  service<BoostsPool>().BoostDict[Type].push_back(pickup);
  CurrectBoost(pickup, cost, StartActive, startpos);
}

void BoostsPool::CurrectBoost(Object& pickup, float cost, bool StartActive, Vec2 startpos) {
  Boosts& boosts = *pickup.get<Boosts>();
  pickup.setPosition(startpos);
  boosts.Cost = cost;
  pickup.setActive(StartActive);
  // `Activate` reads the cost and the position, so both are set before it.
  if (StartActive)
    boosts.Activate();
  if (cost <= 0)
    pickup.setActive(false);
}

} // namespace rivet
