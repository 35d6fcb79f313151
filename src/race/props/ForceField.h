#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Contact.h"

namespace rivet {

/// Speeds up every truck that is in its trigger.
class ForceField : public Component, public ContactListener {
public:
  /// The acceleration turns with the object, and ends at `topSpeed` that way. The sound is for the player's truck.
  ForceField(Vec2 acceleration, float topSpeed, std::string sound)
      : acceleration_(acceleration), topSpeed_(topSpeed), sound_(std::move(sound)) {}

private:
  void onTriggerBegin(Collider& other) override;
  void onTriggerStay(Collider& other) override;

  Vec2 acceleration_;
  float topSpeed_;
  std::string sound_;
};

} // namespace rivet
