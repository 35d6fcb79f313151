#pragma once

#include "engine/ui/Widget.h"

namespace rivet {
class Camera;
}

namespace rivet::ui {

/// Shows what a world camera sees, in its rectangle and at its turn in the drawing order. It cannot turn, and does
/// not fade with a Group.
class CameraView final : public Widget {
public:
  /// The camera is no longer drawn on the screen by itself.
  void setCamera(Camera& camera);

  void draw(Batcher& batcher, const Spot& spot) const override;

private:
  void onLateUpdate() override;

  Handle<Camera> camera_;
};

} // namespace rivet::ui
