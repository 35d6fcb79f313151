#pragma once

#include "engine/core/Object.h"
#include "engine/physics/Contact.h"

#include <optional>

namespace rivet {

/// Base of the props that act when a certain part of a truck enters their trigger.
class TruckTrigger : public Component, public ContactListener {
protected:
  /// For any solid part of the player's truck.
  TruckTrigger() = default;
  /// For anything on those layers.
  explicit TruckTrigger(LayerMask layers) : layers_(layers) {}

private:
  virtual void onTruckEnter() = 0;
  void onTriggerBegin(Collider& other) final;

  std::optional<LayerMask> layers_;
};

} // namespace rivet
