/*
 * Shifts its object in each late update by the distance the scroll content moved since the last
 * one, times dxyMovement; onStart takes the first position, so the initial placement causes no
 * jump.
 */
#include "map/levels/LevelGalleryCloud.h"

#include "engine/core/Object.h"

namespace rivet {

void LevelGalleryCloud::onStart() { prevContentPosition = scrollContent->localPosition(); }

void LevelGalleryCloud::onLateUpdate() {
  const Vec2 position = scrollContent->localPosition();
  if (const Vec2 moved = position - std::exchange(prevContentPosition, position); moved != Vec2{})
    object().setLocalPosition(object().localPosition() + moved * dxyMovement);
}

} // namespace rivet
