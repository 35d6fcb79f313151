/*
 * Turns finger events into the `on` and `off` actions of a driving button. The pointer overrides
 * count fingers and test the slip margin, the press and drag methods keep the flags, and `act`
 * runs the action and changes the look. `_isPressed` follows the finger even while the button is
 * disabled, whereas `isPressed` needs an accepted press.
 */
#include "race_ui/controls/IGUIControllsButton.h"

#include "engine/core/Roster.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace rivet {
namespace {

/// A thumb may roll this far over the edge and still hold the button.
constexpr float kSlipMargin = 30;

} // namespace

void IGUIControllsButton::onCreate() {
  defaultScale = object().localScale().x;
  watchMoves();
  // The place labels keep off the buttons in every frame.
  roster<IGUIControllsButton>().add(*this);
}

const Rect& IGUIControllsButton::bounds() const {
  const IVec2 screen = world().screenSize;
  // Evaluated before the stale test, so the new screen size is recorded whichever of the two
  // causes the update.
  const bool resized = std::exchange(boundsScreen_, screen) != screen;
  if (std::exchange(boundsStale_, false) || resized)
    bounds_ = ui::spotOf(object()).bounds();
  return bounds_;
}

void IGUIControllsButton::pressed(const ui::Pointer&) {
  // Further fingers change nothing: the first presses, and the last to lift releases.
  if (++fingers_ == 1)
    onPress();
}

void IGUIControllsButton::dragged(const ui::Pointer& pointer) {
  if (ui::spotOf(object()).contains(pointer.position, kSlipMargin))
    onDragOver();
  else
    onDragOut();
}

void IGUIControllsButton::released(const ui::Pointer&) {
  if (--fingers_ == 0)
    onRelease();
}

void IGUIControllsButton::onPress() {
  _isPressed = true;
  if (!_enabled)
    return;
  state = State::Pressed;
  isPressed = true;
  slidOff_ = false;
  act(true);
}

void IGUIControllsButton::onRelease() {
  _isPressed = isPressed = false;
  if (!_enabled)
    return;
  state = State::Released;
  // After a slide off the button `off` has already run, so it must bear being run twice.
  act(false);
}

void IGUIControllsButton::onDragOver() {
  // Acts only on the change from off to over, not on every drag event.
  if (isPressed && std::exchange(slidOff_, false))
    act(true);
}

void IGUIControllsButton::onDragOut() {
  if (isPressed && !std::exchange(slidOff_, true))
    act(false);
}

void IGUIControllsButton::EnableBtn() {
  state = State::Released;
  _enabled = true;
  show(Released, defaultScale);
}

void IGUIControllsButton::DisableBtn() {
  state = State::Disabled;
  // Does not run `off`, so an action still held has to be ended by the caller.
  _enabled = isPressed = false;
  show(Disabled, defaultScale);
}

void IGUIControllsButton::act(bool down) {
  if (const Action& action = down ? on : off)
    action();
  show(down ? Pressed : Released, down ? PressedScale : defaultScale);
}

void IGUIControllsButton::show(const std::string& sprite, float scale) {
  if (!sprite.empty())
    Image->setSprite(sprite);
  object().setLocalScale(scale);
}

} // namespace rivet
