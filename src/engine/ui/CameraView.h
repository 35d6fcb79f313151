#pragma once

#include "engine/ui/Widget.h"

namespace rivet {
class Camera;
}

namespace rivet::ui {

/// Shows what a world camera sees, in its rectangle and at its turn in the drawing order.
class CameraView final : public Widget {
public:
  Handle<Camera> camera;

  void draw(Batcher& batcher, const Spot& spot) const override;
};

} // namespace rivet::ui
