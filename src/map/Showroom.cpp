/*
 * Each late update moves the camera to the x of a truck found below this object and keeps its
 * height; without a truck it stays put.
 */
#include "map/Showroom.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "vehicle/Car2DController.h"

namespace rivet {

void Showroom::onCreate() { current<Showroom>() = this; }

void Showroom::onLateUpdate() {
  if (const auto* truck = object().findInChildren<Car2DController>())
    camera->object().setPosition({truck->object().position().x, camera->object().position().y});
}

} // namespace rivet
