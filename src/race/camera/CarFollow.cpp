#include "race/camera/CarFollow.h"

#include "app/Layers.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraShake.h"
#include "race/RaceManager.h"

namespace rivet {
namespace {

/// Where the ground sits in the view of a drop, from the bottom: above the thumb buttons, with room to spare.
constexpr float kDropGroundShare = 0.3f;
/// Where the dropping truck sits at first, from the bottom, clear of the counters at the top.
constexpr float kDropTruckShare = 0.72f;
/// No revive drops from higher than this.
constexpr float kDropReach = 60;
/// The widest that the view gets to show a rival far below the player, as a camera size.
constexpr float kWidestFraming = 24;

} // namespace

CarFollow* CarFollow::instance() { return current<CarFollow>(); }

void CarFollow::onCreate() { current<CarFollow>() = this; }

void CarFollow::StartFollow() {
  if (RaceManager* race = RaceManager::instance())
    race->onEnemyKilledEvent.add(this, &CarFollow::Shake);
  const Handle<Camera> camera = Camera::main();
  offset.Start(*car, *camera);
  zoom.Start(*car, *camera);
}

void CarFollow::Shake() {
  if (shake)
    shake->shake();
}

void CarFollow::FrameDrop() {
  const Handle<Camera> camera = Camera::main();
  if (!car || !camera)
    return;
  const Vec2 truck = car->position();
  const std::optional<RayHit> ground = castRay(truck, {0, -1}, kDropReach, layers::kGround);
  if (!ground)
    return;
  const float height = std::max(2 * camera->size, ground->distance / (kDropTruckShare - kDropGroundShare));
  dropSize_ = camera->size = height / 2;
  offset.dropTop = kDropTruckShare;
  offset.yOffset = ground->point.y + height * (0.5f - kDropGroundShare);
  camera->object().setPosition({truck.x + offset.xOffset, offset.yOffset});
}

/// The zoom would close in on a truck that is high over the ground; until it comes near, the view stays as wide.
void CarFollow::holdDropInView() {
  if (dropSize_ == 0)
    return;
  if (!car || !car->active() || !zoom.JumpProcessing()) {
    dropSize_ = offset.dropTop = 0;
    return;
  }
  Camera& camera = *Camera::main();
  camera.size = std::max(camera.size, dropSize_);
}

/// The sink cannot always show a rival far below the player over the thumb buttons. Then the view widens, from the
/// moment that one would be half behind them until the usual aim shows it whole.
void CarFollow::frameRivals() {
  const float wanted = std::min(offset.framingSize(true), kWidestFraming);
  const bool hidden = zoom.MainCamera && wanted > zoom.MainCamera->size;
  zoom.framing = hidden || (zoom.framing > 0 && wanted > zoom.currentZoom) ? wanted : 0;
}

void CarFollow::onLateUpdate() {
  if (world().time.scale == 0)
    return;
  frameRivals();
  zoom.ZoomTool();
  holdDropInView();
  offset.OffsetTool();
  if (input().held(Key::T))
    Shake();
}

} // namespace rivet
