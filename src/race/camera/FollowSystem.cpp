#include "race/camera/FollowSystem.h"

#include "app/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraShake.h"
#include "race/AIMove.h"

namespace rivet {
namespace {

// Against `ZoomOnSpeed`.
constexpr float kSlowZoom = -4;
constexpr float kFlyingZoom = 1;

} // namespace

void FollowSystem::onStart() {
  shake = object().add<CameraShake>();
  shake->cameras.push_back(object().get<Camera>());
}

float FollowSystem::Values::SpeedX() const { return Handle(player->get<PhysicsBody>())->speed(); }

bool FollowSystem::Values::JumpProcessing() const {
  return player && !castRay(player->position(), {0, -1}, JumpHeight, layers::kGround);
}

void FollowSystem::Zoom::Start(Object& _player, Camera& _mainCam) {
  player = _player;
  MainCamera = _mainCam;
  Enabled = true;
}

void FollowSystem::Zoom::ZoomTool() {
  if (!player || !Enabled)
    return;
  if (player->active() && JumpProcessing())
    currentZoom = ZoomOnSpeed + kFlyingZoom;
  else if (!player->active() || slow())
    currentZoom = ZoomOnSpeed + kSlowZoom;
  else if (fast())
    currentZoom = ZoomOnSpeed;
  if (const AIMove* opponents = MainCamera->object().get<AIMove>())
    currentZoom = std::min(currentZoom, opponents->widestView(MainCamera->aspect()));
  MainCamera->size = lerpClamped(MainCamera->size, currentZoom, CameraMoveSpeedZoom * world().time.delta());
}

void FollowSystem::Offset::Start(Object& _player, Camera& _mainCam) {
  player = _player;
  MainCamera = _mainCam;
  if (MinYDistance > MaxYDistance)
    MinYDistance = MaxYDistance = 0.5f;
  yOffset = player->position().y;
  Enabled = true;
}

/// Works in shares of the view rather than in pixels, so that it holds when the window is resized.
void FollowSystem::Offset::OffsetTool() {
  if (!player || !Enabled)
    return;
  const Rect view = MainCamera->view();
  if (fast())
    xOffset = lerpClamped(xOffset, view.size().x * (1 - xOffsetMax) / 2, world().time.delta());
  else if (slow())
    xOffset = lerpClamped(xOffset, 0.0f, world().time.delta());

  const Vec2 truck = player->position();
  const float top = view.min.y + view.size().y * std::max(MaxYDistance, dropTop);
  const float bottom = view.min.y + view.size().y * MinYDistance;
  if (truck.y > top || truck.y < bottom)
    yOffset = view.centre().y + truck.y - std::clamp(truck.y, bottom, top);
  targetX = truck.x + xOffset;
  MainCamera->object().setPosition({targetX, yOffset});
}

} // namespace rivet
