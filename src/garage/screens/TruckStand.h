#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Place.h"

namespace rivet {

class Camera;
class Car2DController;

/// A floor in the world for one truck on its springs, and the part of the interface that shows it.
class TruckStand final : public Component {
public:
  /// The floor lies this many layout units above the bottom of the view.
  static constexpr float kFloorMargin = 10;

  /// The stands of a scene need different numbers, which keep them out of each other's sight.
  static TruckStand& build(Object& scene, int number, Object& viewParent, ui::Place view);

  /// Layout units to one of the world's. A sprung truck cannot be scaled, so the camera moves instead.
  void setZoom(float zoom);
  /// From a hook, not from a builder.
  Car2DController& put(int truck);

private:
  Handle<Camera> camera_;
  float viewHeight_ = 0;
};

} // namespace rivet
