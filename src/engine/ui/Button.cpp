#include "engine/ui/Button.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace rivet::ui {
namespace {

constexpr float kSunkScale = 0.95f;
constexpr float kSunkDepth = 3;
constexpr float kSunkBrightness = 0.88f;
constexpr float kDisabledBrightness = 0.72f;
constexpr float kRiseSeconds = 0.1f;
/// A finger may slip this far off a button and still click it.
constexpr float kSlipMargin = 20;

Color grey(float brightness) { return {brightness, brightness, brightness, 1}; }

} // namespace

void Button::setInteractable(bool interactable) {
  if (std::exchange(interactable_, interactable) == interactable || !face || disabledSprite.empty())
    return;
  if (!interactable) {
    enabledSprite_ = face->sprite();
    face->setSprite(disabledSprite);
  } else if (face->sprite() == disabledSprite) {
    face->setSprite(enabledSprite_);
  }
}

void Button::click() {
  if (!interactable_)
    return;
  risesUntil_ = world().time.realNow() + kRiseSeconds;
  clicked();
  // A copy, because the action may bind another.
  if (const Action bound = action)
    bound();
  onClick();
}

void Button::modify(Spot& spot) const {
  if (!interactable_)
    spot.tint = spot.tint * grey(kDisabledBrightness);
  const float depth = held_ ? 1 : clamp01(float(risesUntil_ - world().time.realNow()) / kRiseSeconds);
  if (!sinks || depth == 0)
    return;
  spot.pose.position.y -= kSunkDepth * depth;
  spot.pose.scale *= lerpClamped(1.0f, kSunkScale, depth);
  spot.tint = spot.tint * grey(lerpClamped(1.0f, kSunkBrightness, depth));
}

void Button::pressed(const Pointer&) { setHeld(true); }

void Button::dragged(const Pointer& pointer) { setHeld(isUnder(pointer)); }

void Button::released(const Pointer& pointer) {
  // Judged by the last move, so that a button which slides away under a resting finger is still clicked.
  const bool clicks = held_ && !pointer.cancelled;
  setHeld(false);
  if (clicks)
    click();
}

bool Button::isUnder(const Pointer& pointer) const { return spotOf(object()).contains(pointer.position, kSlipMargin); }

void Button::setHeld(bool held) {
  if (std::exchange(held_, held) && !held)
    risesUntil_ = world().time.realNow() + kRiseSeconds;
}

} // namespace rivet::ui
