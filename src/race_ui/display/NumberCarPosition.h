#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Fwd.h"

#include <optional>
#include <vector>

namespace rivet {

class Camera;

/// The place, such as "2nd", that floats after a truck. The labels and the rivals' health bars keep out of each
/// other's way and from under the counters at the top of the screen, where a rival's bar hides.
class NumberCarPosition final : public Component {
public:
  Handle<Object> target;

  /// Such as "2nd", for a place from 1.
  static std::string placeText(int place);
  /// Closes in on a pixel of the screen.
  void TargetDirect(Vec2 pixel);

  /// Once a frame, for every label's rival: each bar over its truck, lifted over any bar it would run into, and hidden
  /// while it would show among the counters or over one of the `controls`.
  void placeBars(const Camera& camera, const std::vector<Rect>& controls);
  /// Moves the label off the bars, the counters, the `controls` and the labels placed before it in this frame, or
  /// hides it for the frame when there is no room.
  void keepClear(const std::vector<Rect>& controls);

private:
  friend class TagLayout;

  void onStart() override;
  void onLateUpdate() override;
  void Anim();
  /// All of the race's labels, this one among them.
  std::vector<NumberCarPosition*> siblings() const;
  /// Its rival's bar, while it shows.
  Object* shownBar() const;
  /// The nearest centre to `wanted` at which a box of `size` overlaps none of `taken`.
  static std::optional<Vec2> clearSpot(Vec2 wanted, Vec2 size, const std::vector<Rect>& taken);

  Handle<ui::Label> texts;
  /// Where it is heading, in the screen's layout units.
  Vec2 buf{};
  bool placed_ = false;
  /// The place that it shows, from 1.
  int place_ = -1;
  std::int64_t laidOutFrame_ = -1;
};

/// Lays out the place labels below it and their rivals' bars, after the camera has moved in the frame.
class TagLayout final : public Component {
  void onLateUpdate() override;
};

} // namespace rivet
