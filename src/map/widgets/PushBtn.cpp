/*
 * Wraps the button's existing action so that the click sound starts first; an empty action leaves
 * the sound alone.
 */
#include "map/widgets/PushBtn.h"

#include "app/Audio.h"
#include "engine/ui/Button.h"

namespace rivet {

void PushBtn::OnClick() { Audio::PlayAsync("btn_push"); }

void PushBtn::onCreate() {
  Action& action = object().getOrAdd<ui::Button>().action;
  action = [bound = action] {
    OnClick();
    if (bound)
      bound();
  };
}

} // namespace rivet
