#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Fwd.h"

namespace rivet {

class Camera;

/// The place, such as "2nd", that floats after a truck. It also hides a rival's health bar while that would show
/// among the counters at the top of the screen.
class NumberCarPosition final : public Component {
public:
  Handle<Object> target;

  /// Index 0 of the ranking is a truck past the line, which leads too.
  static std::string placeText(int index);
  /// Closes in on a pixel of the screen.
  void TargetDirect(Vec2 pixel);

private:
  void onStart() override;
  void onLateUpdate() override;
  void Anim();
  void keepBarFromTheCounters(const Camera& camera);
  /// `spot`, raised above the labels of trucks behind that it would overlap.
  Vec2 clearOfThoseBehind(Vec2 spot) const;

  Handle<ui::Label> texts;
  /// Where it is heading, in the screen's layout units.
  Vec2 buf{};
  bool placed_ = false;
  /// The place in the ranking, as the race gives it.
  int index_ = -1;
};

} // namespace rivet
