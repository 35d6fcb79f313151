/*
 * Plays a named state and hides G_O when its clip finishes; a call made during that same state
 * does nothing.
 */
#include "map/widgets/OffObjAfterAnim.h"

#include "engine/animation/Animator.h"

namespace rivet {

void OffObjAfterAnim::Deativator(std::string_view NameState) {
  if (anim->state() == NameState)
    return;
  anim->play(NameState);
  start(hideWhenFinished());
}

Routine OffObjAfterAnim::hideWhenFinished() {
  while (!anim->clipFinished())
    co_await nextFrame();
  G_O->setActive(false);
}

} // namespace rivet
