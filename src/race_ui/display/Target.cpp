#include "race_ui/display/Target.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "vehicle/modules/Car2DWeaponModuleBase.h"

namespace rivet {
namespace {

constexpr Vec2 kOffset{0, -15};
/// The wobble is measured in tenths of the screen's height.
constexpr float kWobbleUnit = ui::kDesignSize.y / 10;
constexpr float kWobbleLimit = 0.06f;

void wobble(float& offset, float& step) {
  offset += step;
  if (std::abs(offset) > kWobbleLimit)
    step = -step;
}

} // namespace

void Target::onStart() {
  sprit = object().findInChildren<ui::Image>();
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
  ui::setScreenPosition(object(), buf + Vec2{offsetX, offsetY} * kWobbleUnit);
  wobble(offsetX, d);
  wobble(offsetY, r);
}

} // namespace rivet
