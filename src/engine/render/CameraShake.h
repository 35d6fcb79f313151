#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace rivet {

class Camera;

/// Rattles cameras with a swing that dies away, in real time.
class CameraShake : public Component {
public:
  std::vector<Handle<Camera>> cameras;
  /// The first swing, in units.
  Vec2 amount{0.35f, 0.28f};
  float duration = 0.4f;

  /// Begins again if it is shaking already.
  void shake() { left_ = duration; }
  bool shaking() const { return left_ > 0; }

private:
  void onLateUpdate() override;

  float left_ = 0;
};

} // namespace rivet
