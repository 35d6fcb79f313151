#pragma once

#include "engine/animation/Curve.h"
#include "engine/core/Object.h"

namespace rivet {

/// Which time an animation follows. Real time goes on under a pause.
enum class Clock { Game, Real };

/// The length of this frame on that clock.
float frameSeconds(Clock clock);

/// Curves bound to what they move. A track whose target is gone is skipped.
///
///     Clip().scale(badge, {{0, 0}, {0.3f, 1, Ease::OutBack}}).angle(rays, {{0, 0}, {4, 360, Ease::Linear}})
class Clip {
public:
  Clip& position(Object& target, Curve<Vec2> localPosition);
  Clip& angle(Object& target, Curve<float> localAngle);
  Clip& scale(Object& target, Curve<float> localScale);

  /// Any other property: `apply(target, value)`, such as a setter.
  template <class T, class Target, class Apply> Clip& track(Target& target, Curve<T> curve, Apply apply) {
    length_ = std::max(length_, curve.length());
    tracks_.push_back([handle = Handle<Target>(target), curve = std::move(curve), apply](float time) {
      if (handle)
        std::invoke(apply, *handle, curve.at(time));
    });
    return *this;
  }

  /// Makes it at least this long.
  Clip& lasting(float seconds);
  Clip& looping();

  float length() const { return length_; }
  bool loops() const { return loops_; }
  void apply(float time) const;

private:
  std::vector<std::function<void(float)>> tracks_;
  float length_ = 0;
  bool loops_ = false;
};

enum class Direction { Forwards, Backwards };

/// A place in a clip and the way that it is going.
struct Playhead {
  std::shared_ptr<const Clip> clip;
  Direction direction = Direction::Forwards;
  float time = 0;

  /// Never true of a looping clip.
  bool finished() const;
  void rewind();
  /// Moves on and applies the clip there.
  void advance(float seconds);
};

/// Calls `apply` every frame with the eased progress, the last time with exactly 1.
Routine tween(float seconds, Ease ease, Clock clock, std::function<void(float)> apply);

} // namespace rivet
