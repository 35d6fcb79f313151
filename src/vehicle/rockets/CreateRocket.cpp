/*
 * Turns the first touch of a step into a newly spawned rocket that flies from that point as a
 * player's shot; without a camera or a touch nothing is spawned.
 */
#include "vehicle/rockets/CreateRocket.h"

#include "engine/core/Scenes.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "vehicle/rockets/RocketScript.h"

namespace rivet {

void CreateRocket::onStep() {
  const Camera* camera = Camera::main();
  if (!camera || input().touches().empty())
    return;
  const Touch& touch = input().touches().front();
  if (touch.finger == kMouseFinger && touch.phase != TouchPhase::Began)
    return;
  if (Object* rocket = spawn(Rocket))
    rocket->get<RocketScript>()->Go(camera->screenToWorld(touch.position), cube, false);
}

} // namespace rivet
