#include "race_ui/display/Target.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "vehicle/modules/Car2DWeaponModuleBase.h"

namespace rivet {
namespace {

/// A truck's own position lies at its floor.
constexpr Vec2 kOffset{0, 15};
/// The wobble is measured in tenths of the screen's height.
constexpr float kWobbleUnit = ui::kDesignSize.y / 10;
constexpr float kWobbleLimit = 0.06f;

} // namespace

void Target::onStart() {
  sprit = object().get<ui::Image>();
  Car2DWeaponModuleBase::TargetEvent().add(this, &Target::TargetDirect);
}

/// A launcher that is switched off falls silent without a last word.
void Target::onUpdate() {
  if (!std::exchange(reported_, false))
    sprit->setEnabled(false);
}

void Target::TargetDirect(Vec2 pixel) {
  reported_ = true;
  sprit->setEnabled(pixel != Vec2{});
  if (!sprit->enabled())
    return;
  buf = ui::fromPixel(pixel) + kOffset;
  Anim();
}

void Target::Anim() {
  ui::setScreenPosition(object(), buf + offset_ * kWobbleUnit);
  offset_ += drift_;
  for (int axis : {0, 1})
    if (std::abs(offset_[axis]) > kWobbleLimit)
      drift_[axis] = -drift_[axis];
}

} // namespace rivet
