#pragma once

#include "race/camera/FollowSystem.h"

namespace rivet {

/// Shows how the two rules are started. It never runs them.
class CameraExample : public FollowSystem {
public:
  Offset offset;
  Zoom zoom;

private:
  void onStart() override;
};

/// Stays on top of the player's truck.
class CameraFollowExample : public Component {
public:
  Handle<Object> Player;

private:
  void onStart() override;
  void onUpdate() override;
};

/// Moves its object with the arrow keys. On a camera, it can put any location's backdrop behind it.
class CameraController : public Component {
public:
  /// The location to be shown, as entered.
  std::string locnums = "1";
  int locnum = 1;

  void SetLocation();

private:
  void onUpdate() override;
};

/// Shows how an activator is made and started.
class ObjectsActivatorExample : public Component {
  void onStart() override;
};

} // namespace rivet
