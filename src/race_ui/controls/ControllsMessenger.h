#pragma once

#include "engine/core/Component.h"

namespace rivet {

class Car2DController;
class IGUIControllsButton;

/// Wires the driving buttons of every layout to the player's truck, and greys out those whose store is empty.
class ControllsMessenger final : public Component {
public:
  using Buttons = std::vector<Handle<IGUIControllsButton>>;

  Buttons buttonsTurbo, buttonsRocket, rotateLeft, rotateRight;

  /// Null while the race has no truck.
  static Car2DController* Car();

  /// The button's name, "Left" or "Right", gives the direction.
  void Rot(const Object& button);
  void StopRot();
  void TurboOn();
  void TurboOff();
  void RocketOn();

private:
  void onStart() override;
  void onUpdate() override;
  void AddEvent(IGUIControllsButton& button);
  void offerTurbo(bool available);
  void offerRockets(bool available);

  /// A rocket press has fired, and its finger has not lifted yet.
  bool isPresed = false;
};

} // namespace rivet
