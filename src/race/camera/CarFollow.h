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
  /// For a truck put back into the race above the ground: from this frame until it is near the ground, the view is
  /// wide enough, and low enough, to show the ground that it will land on clear of the controls.
  void FrameDrop();

private:
  void onCreate() override;
  void onLateUpdate() override;
  void holdDropInView();
  void frameRivals();

  /// The camera size that frames the drop, or 0 when no truck is dropping.
  float dropSize_ = 0;
};

} // namespace rivet
