/*
 * Shares a painting helper and three small animations among the opening scenes. addFade only
 * extends a clip that the caller starts, while keepTurning and keepPulsing start their own.
 */
#include "app/layout/OpeningKit.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/ui/Kit.h"

namespace rivet {

Object& addPainting(Object& parent, std::string name, std::string sprite) {
  constexpr float kHalfHeight = 480;
  // As wide as the parent and 2 x 480 = 960 high about its middle. A parent 2100 wide enlarges the
  // painting by 2100 / 1680 = 1.25.
  const ui::Place band{{0, 0.5f}, {1, 0.5f}, {0, -kHalfHeight}, {0, kHalfHeight}};
  ui::Image& painting = ui::image(parent, std::move(name), band, std::move(sprite));
  painting.mode = ui::Image::Mode::Cover;
  return painting.object();
}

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
