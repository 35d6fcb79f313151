#include "engine/render/CameraShake.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace rivet {
namespace {

/// Radians a second. They share no factor, so the picture never swings along one line.
constexpr Vec2 kPace{71, 53};

} // namespace

void CameraShake::onLateUpdate() {
  if (!shaking())
    return;
  left_ = std::max(left_ - kFrameSeconds, 0.0f);
  const float strength = left_ / duration;
  const glm::dvec2 phase = glm::dvec2(kPace) * world().time.realNow();
  for (Camera* camera : cameras)
    if (camera)
      camera->jolt = amount * strength * strength * Vec2{std::sin(phase.x), std::cos(phase.y)};
}

} // namespace rivet
