/*
 * Links renderers to the stage while they are enabled, and converts between an object's
 * coordinates, the world and a camera's pixels.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Stage.h"

namespace rivet {

Placement View::place(const Pose& pose) const {
  // Leaves out the offset of the placement, since an axis is a direction and must not be shifted.
  const auto turn = [this](Vec2 axis) { return toPixels.xAxis * axis.x + toPixels.yAxis * axis.y; };
  return {toPixels(pose.position), turn(pose.right * pose.scale.x), turn(pose.up() * pose.scale.y)};
}

bool Renderer::visible() const {
  return running() && std::ranges::any_of(service<Stage>().cameras(), [this](const Camera* camera) {
           return camera->layers.has(object().layer) && camera->view().overlaps(bounds());
         });
}

Rect Renderer::toWorld(const Rect& local) const {
  const Pose& pose = object().pose();
  const Vec2 size = glm::abs(local.size() * pose.scale);
  // Adds up how far each turned side reaches along x and y. A box of 4 by 2 turned by 90 degrees
  // gives (0,1) * 4 + (1,0) * 2, so 2 by 4.
  return Rect::around(pose.toWorld(local.centre()), glm::abs(pose.right) * size.x + glm::abs(pose.up()) * size.y);
}

void Renderer::onEnable() { service<Stage>().add(*this); }

void Renderer::onDisable() { service<Stage>().remove(*this); }

Rect boundsOfTree(Object& object) {
  const Renderer* own = object.get<Renderer>();
  // An object without a renderer counts as a point, so its position is in the box even when its
  // children are elsewhere.
  Rect box = own ? own->bounds() : Rect::around(object.position(), {});
  for (const Renderer* renderer : object.findAllInChildren<Renderer>())
    box = box.united(renderer->bounds());
  return box;
}

} // namespace rivet
