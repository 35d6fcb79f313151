#pragma once

#include <initializer_list>
#include <vector>

namespace rivet {

enum class Ease {
  Linear,
  In,
  Out,
  InOut,
  OutBack,   ///< Overshoots a little and settles.
  OutBounce, ///< Lands like a dropped ball.
  Step,      ///< Keeps the old value, then jumps.
};

/// Maps 0..1 to 0..1, with `t` clamped.
float eased(Ease ease, float t);

/// A value over time: a float, a Vec2 or a Color. It holds its first and last values beyond its ends.
template <class T> class Curve {
public:
  struct Key {
    float time;
    T value;
    /// How it is reached from the key before.
    Ease ease = Ease::InOut;
  };

  Curve() = default;
  /// In order of time.
  Curve(std::initializer_list<Key> keys) : keys_(keys) {}

  float length() const { return keys_.empty() ? 0 : keys_.back().time; }

  T at(float time) const {
    const Key* before = nullptr;
    for (const Key& key : keys_) {
      if (time < key.time) {
        if (!before)
          return key.value;
        const float progress = eased(key.ease, (time - before->time) / (key.time - before->time));
        return before->value + (key.value - before->value) * progress;
      }
      before = &key;
    }
    return before ? before->value : T{};
  }

private:
  std::vector<Key> keys_;
};

} // namespace rivet
