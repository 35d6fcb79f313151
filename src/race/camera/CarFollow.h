#pragma once

#include "race/camera/FollowSystem.h"

namespace rivet {

/// The race's camera.
class CarFollow : public FollowSystem {
public:
  Handle<Object> car;
  Offset offset;
  Zoom zoom;

  /// Null outside a race.
  static CarFollow* instance();

  void StartFollow();
  /// The camera stays where it is.
  void StopFollow() { offset.Enabled = zoom.Enabled = false; }
  void Shake();

private:
  void onCreate() override;
  void onLateUpdate() override;
};

} // namespace rivet
