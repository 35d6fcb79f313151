/*
 * Draws one level cell and turns a touch on it into a delayed call of the function given to Init.
 * The press records where the finger went down and scales the cell to its pressed size; the
 * release scales it back and, if the finger hardly moved sideways, waits before passing on the
 * cell's pack and level.
 */
#include "map/levels/CellContainer.h"

#include "app/ProgressManager.h"
#include "engine/animation/Clip.h"
#include "engine/core/Log.h"
#include "engine/ui/RawImage.h"

namespace rivet {
namespace {

/// A finger that moves further sideways is scrolling.
constexpr float kTapTravel = 5;
constexpr double kClickDelay = 0.2;
constexpr float kAvatarDrop = 20;

void show(Object* part, bool shown) {
  if (part)
    part->setActive(shown);
  else
    logError("Not all object all references!!!");
}

} // namespace

void CellContainer::onCreate() {
  if (!scaleTarget)
    scaleTarget = object();
  mScale = scaleTarget->localScale();
  if (avatarFB)
    avatarDefaultPositionY = avatarFB->object().localPosition().y;
}

void CellContainer::SetActive(bool isActive) { show(active, isActive); }

void CellContainer::SetState(bool isLocked, bool isComplete, bool hasStar, bool hasCup) {
  show(opened, !isLocked);
  show(locked, isLocked);
  show(complete, isComplete);
  show(star, hasStar);
  show(cup, hasCup);
  // Counted from the height saved in onCreate, not from the current one, so repeated calls do not
  // add up.
  if (avatarFB) {
    Object& avatar = avatarFB->object();
    avatar.setLocalPosition({avatar.localPosition().x, avatarDefaultPositionY - (isComplete ? 0 : kAvatarDrop)});
  }
}

void CellContainer::OnPress(bool isPressed) {
  if (!enabled())
    return;
  // Starting from the present scale, with the running tween stopped, avoids a jump when a tap is
  // quicker than the animation.
  const Vec2 from = scaleTarget->localScale();
  const Vec2 to = isPressed ? mScale * pressedScale : mScale;
  scaling_.stop();
  scaling_ = start(tween(scaleDuration, Ease::InOut, Clock::Real,
                         [this, from, to](float t) { scaleTarget->setLocalScale(glm::mix(from, to, t)); }));
}

void CellContainer::pressed(const ui::Pointer& pointer) {
  OnPress(true);
  posX = pointer.position.x;
}

void CellContainer::released(const ui::Pointer& pointer) {
  OnPress(false);
  // After a press at x 100, a release at 105 still clicks and one at 106 does not.
  if (pointer.cancelled || std::abs(pointer.position.x - posX) > kTapTravel)
    return;
  after(waitSeconds(kClickDelay), [this] {
    // Another tap may have opened a panel during the wait.
    if (click && !progress().settings().OpenWindow)
      click(Pack(), Level());
  });
}

} // namespace rivet
