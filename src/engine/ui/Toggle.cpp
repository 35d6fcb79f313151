#include "engine/ui/Toggle.h"

#include "engine/ui/Image.h"

namespace rivet::ui {

void Toggle::setOn(bool on) {
  on_ = on;
  if (face)
    face->setSprite(on ? onSprite_ : offSprite_);
  if (const auto* group = object().findInParents<ToggleGroup>(); group && on)
    for (Toggle* other : group->object().findAllInChildren<Toggle>(Search::All))
      if (other != this)
        other->setOn(false);
}

void Toggle::clicked() {
  if (on_ && object().findInParents<ToggleGroup>())
    return;
  setOn(!on_);
  onChanged(on_);
}

} // namespace rivet::ui
