/*
 * Starts the closing animation and destroys the pop-up's object half a second of real time later.
 */
#include "map/widgets/CongratsView.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Kit.h"

namespace rivet {
namespace {

constexpr double kClosingSeconds = 0.5;

} // namespace

void CongratsView::hide() {
  Anim->setFlag(ui::kOnFlag, false);
  after(waitRealSeconds(kClosingSeconds), [this] { object().destroy(); });
}

} // namespace rivet
