/*
 * Draws a camera's picture inside a widget's rectangle and keeps the camera's aspect in step with
 * that rectangle.
 */
#include "engine/ui/CameraView.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace rivet::ui {

void CameraView::setCamera(Camera& camera) {
  camera_ = camera;
  camera.insetAspect = 1.0f;
  // Replaces the 1 at once where the rectangle has a height, without waiting for the next update.
  onLateUpdate();
}

void CameraView::draw(Batcher& batcher, const Spot& spot) const {
  if (camera_ && camera_->running())
    camera_->draw(batcher, toPixels(spot.bounds()));
}

void CameraView::onLateUpdate() {
  // A rectangle without height keeps the last aspect, which avoids dividing by zero.
  if (const Vec2 size = spotOf(object()).size; camera_ && size.y > 0)
    camera_->insetAspect = size.x / size.y;
}

} // namespace rivet::ui
