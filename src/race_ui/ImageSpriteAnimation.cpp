/*
 * Computes the sprite afresh from the global frame count at each update and keeps no position of
 * its own.
 */
#include "race_ui/ImageSpriteAnimation.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"

namespace rivet {

ui::Image& ImageSpriteAnimation::img() const { return *object().get<ui::Image>(); }

void ImageSpriteAnimation::onUpdate() {
  play = play || loop;
  if (!play || (world().time.scale == 0 && !IgnoreTimeScale))
    return;
  if (Sprites.empty()) {
    logError("Sprite list is empty!");
    return;
  }
  // With FrameRate at half of kFramesPerSecond each sprite stays for two frames, and the remainder
  // wraps round the list.
  const std::size_t index = std::size_t(world().time.frame() * FrameRate / kFramesPerSecond) % Sprites.size();
  img().setSprite(Sprites[index]);
  play = loop || index + 1 < Sprites.size();
}

} // namespace rivet
