#pragma once

#include "engine/core/Object.h"
#include "engine/physics/Contact.h"

namespace rivet {

/// Flies for as long as it is on the screen, and tumbles when the player's truck hits it. Its object needs a trigger
/// and a VisibilityWatcher.
class BirdScript : public Component, public ContactListener {
public:
  /// Units a physics step.
  Vec2 Speed{};
  Vec2 FallSpeed{};
  float FallTime = 5;
  bool isLive = true;
  std::string Sound;

private:
  void onStart() override;
  void onTriggerBegin(Collider& other) override;
  void setSeen(bool seen);
  Routine fly();
};

} // namespace rivet
