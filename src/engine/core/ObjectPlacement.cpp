/*
 * Keeps each object's place in its parent's frame and works out the world pose from it when the
 * kept one is stale. The local setters go through moved(), which marks the poses below stale and
 * then tells the watching components. setSimulatedPose marks them too but tells nobody: its caller
 * does that, as setPosition does.
 */
#include "engine/core/Object.h"

namespace rivet {

void Object::setPosition(Vec2 position) {
  setSimulatedPose(position, angle());
  notifyMoveWatchers();
}

void Object::setAngle(float degrees) {
  const Pose& frame = parent_->pose();
  // With the parent at 30 degrees, a world angle of 50 is stored as 20, or as -20 if the parent is
  // mirrored.
  setLocalAngle((degrees - frame.angle) * frame.handedness());
}

void Object::setLocalPosition(Vec2 position) {
  if (std::exchange(localPosition_, position) != position)
    moved();
}

void Object::setLocalAngle(float degrees) {
  if (std::exchange(localAngle_, degrees) != degrees)
    moved();
}

void Object::setLocalScale(Vec2 scale) {
  if (std::exchange(localScale_, scale) != scale)
    moved();
}

void Object::setSimulatedPose(Vec2 position, float degrees) {
  const Pose& frame = parent_->pose();
  localPosition_ = frame.toLocal(position);
  localAngle_ = (degrees - frame.angle) * frame.handedness();
  // Before pose_ is written, since this also marks the object itself stale, which is undone below.
  invalidatePose();
  // Stored as given, so that it reads back without the rounding of a trip through the parent's frame.
  pose_ = {position, degrees, frame.scale * localScale_, direction(degrees)};
  poseStale_ = false;
}

const Pose& Object::refreshPose() const {
  if (parent_) {
    const Pose& frame = parent_->pose();
    const float degrees = frame.angle + localAngle_ * frame.handedness();
    pose_ = {frame.toWorld(localPosition_), degrees, frame.scale * localScale_,
             localAngle_ == 0 ? frame.right : direction(degrees)};
  }
  poseStale_ = false;
  return pose_;
}

void Object::invalidatePose() {
  // Below a stale object all are stale already, because refreshing a child asks for its parent's
  // pose first.
  if (std::exchange(poseStale_, true))
    return;
  for (const auto& below : children_)
    below->invalidatePose();
}

void Object::moved() {
  invalidatePose();
  notifyMoveWatchers();
}

void Object::notifyMoveWatchers() {
  if (!hasMoveWatcher_)
    return;
  // By index, since a hook that adds a component would invalidate an iterator.
  for (std::size_t i = 0; i < components_.size(); ++i)
    if (components_[i]->watchesMoves_)
      components_[i]->call(&Component::onMoved);
  for (std::size_t i = 0; i < children_.size(); ++i)
    children_[i]->notifyMoveWatchers();
}

void Object::markMoveWatcher() {
  // Marks run up to the root, so above a marked object there is nothing left to do.
  for (Object* object = this; object && !object->hasMoveWatcher_; object = object->parent_)
    object->hasMoveWatcher_ = true;
}

} // namespace rivet
