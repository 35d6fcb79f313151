/*
 * Sample components for the camera code: two work from the object tagged kCarMain, one moves its
 * object by input and swaps backdrops, and one starts an activator on the main camera.
 */
#include "race/examples/CameraExamples.h"

#include "app/Layers.h"
#include "engine/immediate/Immediate.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "race/ObjectsActivator.h"
#include "race/backdrop/ParallaxSystem.h"

namespace rivet {

void CameraExample::onStart() {
  FollowSystem::onStart();
  const Handle truck(findWithTag(tags::kCarMain));
  const Handle camera(Camera::main());
  offset.Start(*truck, *camera);
  zoom.Start(*truck, *camera);
}

void CameraFollowExample::onStart() { Player = findWithTag(tags::kCarMain); }

void CameraFollowExample::onUpdate() {
  if (Player)
    object().setPosition(Player->position());
}

void CameraController::onUpdate() {
  object().setPosition(object().position() + Vec2{input().horizontal(), input().vertical() / 3});
  // Without a camera on the same object, the input still moves it but no field or button is drawn.
  if (!object().get<Camera>())
    return;
  immediate::field(immediate::area(10, 10, 100, 20), locnums);
  if (immediate::button(immediate::area(10, 40, 100, 20), "SetLocation"))
    SetLocation();
}

void CameraController::SetLocation() {
  locnum = std::atoi(locnums.c_str());
  // The old backdrop has to go first, or the new one would be added beside it.
  if (ParallaxSystem* backdrop = object().findInChildren<ParallaxSystem>())
    backdrop->object().destroy();
  ParallaxSystem::Create(object(), locnum);
}

void ObjectsActivatorExample::onStart() {
  ObjectsActivator::Create(Handle(Camera::main())->object(), 3).StartActivation();
}

} // namespace rivet
