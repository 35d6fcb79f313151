#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/input/Key.h"

#include <bitset>
#include <deque>
#include <variant>
#include <vector>

namespace rivet {

/// `Cancelled` is a finger that did not lift but was lost with the focus: it must not click.
enum class TouchPhase { Began, Moved, Held, Ended, Cancelled };

/// A finger, or the mouse while its left button is down. Positions are pixels from the top left of the screen.
struct Touch {
  int finger = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{};
  Vec2 delta{};

  bool over() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

inline constexpr int kMouseFinger = 0;

struct KeyEvent {
  Key key;
  bool down;
};
/// `phase` is Began, Moved or Ended. The mouse also moves while it is up.
struct TouchEvent {
  int finger;
  TouchPhase phase;
  Vec2 position;
};
/// In notches; y is positive away from the player, x to the right.
struct WheelEvent {
  Vec2 notches;
};
struct TiltEvent {
  float x;
};
struct FocusEvent {
  bool focused;
};
/// The window minimised or hidden (false), or restored (true).
struct ShownEvent {
  bool shown;
};
using InputEvent = std::variant<KeyEvent, TouchEvent, WheelEvent, TiltEvent, FocusEvent, ShownEvent>;

/// The state of the player's input in this frame. Every press lasts at least a frame, however short it was.
class Input : public Tracked {
public:
  Input();

  /// While false, a finger is ignored if another is down already.
  bool multiTouch = true;

  /// Takes effect when the next frame begins.
  void post(const InputEvent& event) { queue_.push_back(event); }

  bool held(Key key) const { return held_[std::size_t(key)] && !captor_; }
  bool pressed(Key key) const { return pressed_[std::size_t(key)] && !captor_; }
  bool released(Key key) const { return released_[std::size_t(key)]; }
  /// Like `pressed`, but true for one caller only, so that one press does one thing.
  bool takePress(Key key);

  /// While `captor` exists, keys read as up for all but `pressedFor(captor)`. Null gives them back.
  void captureKeys(const Tracked* captor) { captor_ = captor; }
  bool pressedFor(const Tracked* captor, Key key) const { return captor_ == captor && pressed_[std::size_t(key)]; }

  /// -1, 0 or 1, from the arrow keys or W, A, S and D.
  float horizontal() const { return axis(Key::Left, Key::A, Key::Right, Key::D); }
  float vertical() const { return axis(Key::Down, Key::S, Key::Up, Key::W); }

  /// The pull of gravity along the screen's x axis, in g. Without an accelerometer the horizontal keys give it.
  float tilt() const { return sensorTilt_.value_or(horizontal()); }

  /// A touch is listed from the frame in which it begins to the one in which it ends, both included.
  const std::vector<Touch>& touches() const { return touches_; }
  /// Where the mouse or the last finger is.
  Vec2 pointer() const { return pointer_; }
  Vec2 wheel() const { return wheel_; }

private:
  void beginFrame();
  float axis(Key less, Key alsoLess, Key more, Key alsoMore) const;
  // False when the event has to wait for the next frame.
  bool apply(const KeyEvent& event);
  bool apply(const TouchEvent& event);
  bool apply(const WheelEvent& event);
  bool apply(const TiltEvent& event);
  bool apply(const FocusEvent& event);
  bool apply(const ShownEvent& event);

  std::deque<InputEvent> queue_;
  std::bitset<kKeyCount> held_, pressed_, released_;
  Handle<const Tracked> captor_;
  std::vector<Touch> touches_;
  Vec2 pointer_{};
  Vec2 wheel_{};
  std::optional<float> sensorTilt_;
  bool focused_ = true;
  bool shown_ = true;
};

Input& input();

} // namespace rivet
