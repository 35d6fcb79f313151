#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Fwd.h"

#include <optional>
#include <vector>

namespace rivet {

class Camera;
class SpriteRenderer;

/// The place, such as "2nd", that floats after a truck. A rival's health bar hangs right under its place, and the two
/// move as one tag, so that in a bunch each bar is seen to go with its place. The tags keep out of each other's way,
/// from under the counters at the top of the screen and off the thumb buttons.
class NumberCarPosition final : public Component {
public:
  using Pictures = std::vector<Handle<SpriteRenderer>>;

  Handle<Object> target;

  /// Such as "2nd", for a place from 1.
  static std::string placeText(int place);
  /// Closes in on a pixel of the screen.
  void TargetDirect(Vec2 pixel);

  /// Once a frame: moves the tag (the label, and its rival's bar under it) to the nearest spot clear of the `controls`,
  /// the counters and the tags `placed` before it in this frame, to which it adds its own; or hides it for the frame
  /// when there is no room. A rival's bar without a place to show floats over its truck, where it is clear.
  void layOut(const Camera& camera, const std::vector<Rect>& controls, std::vector<Rect>& placed);

private:
  void onStart() override;
  void onLateUpdate() override;
  void Anim();
  /// Its rival's bar, shown or not. Its pictures are found as the bar is first seen: it keeps the ones it is made with.
  Object* bar();
  /// The nearest centre to `wanted` at which a box of `size` overlaps none of `taken`.
  static std::optional<Vec2> clearSpot(Vec2 wanted, Vec2 size, const std::vector<Rect>& taken);

  Handle<ui::Label> texts;
  Handle<Object> bar_;
  Pictures barPictures_;
  /// Where it is heading, in the screen's layout units.
  Vec2 buf{};
  bool placed_ = false;
  /// The place that it shows, from 1.
  int place_ = -1;

  friend class TagLayout;
};

/// Lays out the place labels below it and their rivals' bars, after the camera has moved in the frame.
class TagLayout final : public Component {
  void onLateUpdate() override;
};

} // namespace rivet
