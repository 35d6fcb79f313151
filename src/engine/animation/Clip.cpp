/*
 * Applies a clip's tracks at a given time and moves a playhead through it, so that direction and
 * looping only decide which time is applied.
 */
#include "engine/animation/Clip.h"

#include "engine/core/World.h"

namespace rivet {

float frameSeconds(Clock clock) { return clock == Clock::Real ? kFrameSeconds : world().time.delta(); }

Clip& Clip::position(Object& target, Curve<Vec2> localPosition) {
  return track(target, std::move(localPosition), &Object::setLocalPosition);
}

Clip& Clip::angle(Object& target, Curve<float> localAngle) {
  return track(target, std::move(localAngle), &Object::setLocalAngle);
}

Clip& Clip::scale(Object& target, Curve<float> localScale) {
  return track(target, std::move(localScale), [](Object& object, float scale) { object.setLocalScale(scale); });
}

Clip& Clip::lasting(float seconds) {
  length_ = std::max(length_, seconds);
  return *this;
}

Clip& Clip::looping() {
  loops_ = true;
  return *this;
}

void Clip::apply(float time) const {
  for (const auto& track : tracks_)
    track(time);
}

bool Playhead::finished() const {
  // A missing clip counts as finished, which keeps an Animator without states from calling
  // advance, where the clip is dereferenced.
  return !clip || (!clip->loops() && (direction == Direction::Forwards ? time >= clip->length() : time <= 0));
}

void Playhead::rewind() { time = direction == Direction::Forwards ? 0 : clip->length(); }

void Playhead::advance(float seconds) {
  const float length = clip->length();
  time += direction == Direction::Forwards ? seconds : -seconds;
  // Rounding down makes the wrap work both ways: in a looping clip of 2 seconds, 2.5 becomes 0.5
  // and -0.5 becomes 1.5. A loop of length 0 is clamped instead, which avoids a division by zero.
  time = clip->loops() && length > 0 ? time - length * std::floor(time / length) : std::clamp(time, 0.0f, length);
  clip->apply(time);
}

Routine tween(float seconds, Ease ease, Clock clock, std::function<void(float)> apply) {
  for (float elapsed = 0; elapsed < seconds; elapsed += frameSeconds(clock)) {
    apply(eased(ease, elapsed / seconds));
    co_await nextFrame();
  }
  // The loop stops short of full progress, so the end is set here. When `seconds` is 0 this is the
  // only call.
  apply(1);
}

} // namespace rivet
