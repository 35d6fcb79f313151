/*
 * Builds the fading, turning and pulsing clips; addFade gives the target a Group if it has none
 * and leaves starting the clip to the caller, while the other two start theirs.
 */
#include "app/layout/Motion.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/ui/Widget.h"

namespace rivet {

Clip& addFade(Clip& clip, Object& target, Curve<float> alpha) {
  return clip.track(target.getOrAdd<ui::Group>(), std::move(alpha),
                    [](ui::Group& group, float value) { group.alpha = value; });
}

void keepTurning(Object& object, float seconds) {
  animate(object, Clip().angle(object, {{0, 0}, {seconds, -360, Ease::Linear}}).looping());
}

void keepPulsing(Object& object) {
  animate(object, Clip().scale(object, {{0, 1}, {0.6f, 1.06f}, {1.2f, 1}}).looping());
}

} // namespace rivet
