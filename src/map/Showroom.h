#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace rivet {

class Camera;

/// The strip of ground, out of sight behind the map, on which the frame's trucks stand, and the camera through which
/// the map, the briefing and the garage look at them.
class Showroom final : public Component {
public:
  /// Where a truck's body is when its wheels touch the ground.
  static constexpr Vec2 kStandingPlace{0, 2.1f};

  Handle<Camera> camera;

private:
  void onCreate() override;
  /// Keeps the truck in the middle, wherever its hops take it.
  void onLateUpdate() override;
};

} // namespace rivet
