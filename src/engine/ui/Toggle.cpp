/*
 * Keeps a button's state and its sprite in step, and switches off the rest of the group when one
 * is switched on.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Image.h"

namespace rivet::ui {

void Toggle::setOn(bool on) {
  show(on);
  // The calls to the others pass false, so they go no further.
  if (const auto* group = object().findInParents<ToggleGroup>(); group && on)
    for (Toggle* other : group->object().findAllInChildren<Toggle>(Search::All))
      if (other != this)
        other->setOn(false);
}

void Toggle::show(bool on) {
  on_ = on;
  if (face)
    face->setSprite(on ? onSprite_ : offSprite_);
}

void Toggle::clicked() {
  if (const auto* group = object().findInParents<ToggleGroup>(); group && on_) {
    const auto others = group->object().findAllInChildren<Toggle>(Search::All);
    // show can leave several on; then a click goes through, to leave just this one.
    if (std::ranges::none_of(others, [this](const Toggle* other) { return other != this && other->isOn(); }))
      return;
  }
  setOn(!on_ || object().findInParents<ToggleGroup>());
  onChanged(on_);
}

} // namespace rivet::ui
