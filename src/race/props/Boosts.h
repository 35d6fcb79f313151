#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Contact.h"
#include "race/BoostKind.h"

namespace rivet {

/// A pickup, which the player's truck takes once by driving through its trigger.
class Boosts : public Component, public ContactListener {
public:
  using enBoost = BoostKind;

  enBoost BoostType = enBoost::Coin;
  /// Coins or rockets; for health and turbo, a percentage.
  float Cost = 0;
  bool Take = false;

  /// Hands it to the race. Before the start it is used up for nothing.
  void Activate();

private:
  void onStart() override;
  void onTriggerBegin(Collider& other) override;
};

} // namespace rivet
