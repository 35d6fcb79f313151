/*
 * Gathers numbered sprites once at construction, then picks one from the clock at each update, so
 * no frame counter is kept.
 */
#include "race/effects/Flipbook.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

namespace rivet {

Flipbook::Flipbook(std::string_view prefix, float framesPerSecond, float lead)
    : frames_{spriteNamed(std::string(prefix) + '0')}, framesPerSecond_(framesPerSecond), lead_(lead) {
  // The count so far is the next number to look up, so the first gap ends the list.
  while (const Sprite* next = findSprite(std::string(prefix) + std::to_string(frames_.size())))
    frames_.push_back(next);
}

void Flipbook::onCreate() {
  renderer_ = object().get<SpriteRenderer>();
  renderer_->sprite = frames_.front();
}

void Flipbook::onUpdate() {
  // At 10 frames a second, 1.25 seconds gives frame 12, which is picture 2 of 5.
  const auto frame = std::size_t(std::abs(world().time.now() + lead_) * framesPerSecond_);
  renderer_->sprite = frames_[frame % frames_.size()];
}

} // namespace rivet
