#include "race/camera/CarFollow.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraShake.h"
#include "race/RaceManager.h"

namespace rivet {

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

void CarFollow::onLateUpdate() {
  if (world().time.scale == 0)
    return;
  zoom.ZoomTool();
  offset.OffsetTool();
  if (input().held(Key::T))
    Shake();
}

} // namespace rivet
