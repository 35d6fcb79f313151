/*
 * Turns queued events into the state that the game reads during a frame. At the start of each
 * frame the last frame's changes are cleared and events are applied in order, until one returns
 * false. That one and all behind it wait for the next frame, so a press and release that arrive
 * together are seen in two frames, not lost.
 */
#include "engine/input/Input.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <utility>

namespace rivet {

Input::Input() { world().system(System::Input).add(this, &Input::beginFrame); }

// Uses the press up, so that whoever asks later in the same frame no longer sees it.
bool Input::takePress(Key key) {
  if (!pressed(key))
    return false;
  pressed_.reset(std::size_t(key));
  return true;
}

// Either key of a pair counts once, so the result is -1, 0 or 1; opposite directions held together
// give 0.
float Input::axis(Key less, Key alsoLess, Key more, Key alsoMore) const {
  return float((held(more) || held(alsoMore)) - (held(less) || held(alsoLess)));
}

void Input::beginFrame() {
  pressed_.reset();
  released_.reset();
  wheel_ = {};
  // Touches that ended or were cancelled stay for the rest of that frame, so the game can see it,
  // and go here.
  std::erase_if(touches_, [](const Touch& touch) { return touch.over(); });
  for (Touch& touch : touches_) {
    touch.phase = TouchPhase::Held;
    touch.delta = {};
  }
  while (!queue_.empty() && std::visit([this](auto event) { return apply(event); }, queue_.front()))
    queue_.pop_front();
}

bool Input::apply(const KeyEvent& event) {
  const auto key = std::size_t(event.key);
  // Nothing changes, so the event is used up. This also drops the release of a key that losing the
  // focus has already let go.
  if (held_[key] == event.down)
    return true;
  if (pressed_[key] || released_[key])
    return false;
  held_[key] = event.down;
  (event.down ? pressed_ : released_).set(key);
  return true;
}

// A new touch keeps Began for a whole frame, so its next event waits. Later moves add up: steps of
// 3 and 4 in one frame give a delta of 7. An event for an unknown finger other than Began moves
// only the pointer, as does a second finger's Began without `multiTouch`.
bool Input::apply(const TouchEvent& event) {
  const auto touch = std::ranges::find(touches_, event.finger, &Touch::finger);
  if (touch == touches_.end()) {
    if (event.phase == TouchPhase::Began && (multiTouch || touches_.empty()))
      touches_.push_back({event.finger, TouchPhase::Began, event.position});
  } else if (touch->phase == TouchPhase::Began || touch->over()) {
    return false;
  } else {
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    touch->phase = event.phase == TouchPhase::Ended ? TouchPhase::Ended : TouchPhase::Moved;
  }
  pointer_ = event.position;
  return true;
}

bool Input::apply(const WheelEvent& event) {
  wheel_ += event.notches;
  return true;
}

bool Input::apply(const TiltEvent& event) {
  sensorTilt_ = event.x;
  return true;
}

bool Input::apply(const FocusEvent& event) {
  if (std::exchange(focused_, event.focused) == event.focused)
    return true;
  if (!event.focused) {
    // Whatever is let go of while another window has the focus would otherwise stay down.
    released_ |= std::exchange(held_, {});
    for (Touch& touch : touches_)
      if (!touch.over())
        touch.phase = TouchPhase::Cancelled;
  }
  // Raised after keys and touches are let go, so subscribers find them already up.
  world().focusChanged(event.focused);
  return true;
}

bool Input::apply(const ShownEvent& event) {
  if (std::exchange(shown_, event.shown) != event.shown) {
    logInfo("{}", event.shown ? "shown" : "hidden");
    world().shownChanged(event.shown);
  }
  return true;
}

Input& input() { return service<Input>(); }

} // namespace rivet
