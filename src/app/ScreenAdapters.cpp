/*
 * Fits a layout's scale and box to the screen on every update, and shifts an element once, at its
 * start, on a notched phone.
 */
#include "app/ScreenAdapters.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"

namespace rivet {

int UIRootAdjustment::manualHeight() const {
  const Vec2 screen(world().screenSize);
  if (widthRatio * screen.x > heightRatio * screen.y)
    return targetHeight;
  // With the defaults, 1024 by 768 gives 4.5 * 600 / 3 = 900 units of height and so 1200 of width,
  // as a 3:2 screen has.
  return int(std::lrint(heightRatio * (screen.y / screen.x * float(targetHeight)) / widthRatio));
}

void UIRootAdjustment::adjust() {
  const float scale = ui::screenSize().y / float(manualHeight());
  object().get<ui::Box>()->place = ui::sized(ui::screenSize() / scale);
  object().setLocalScale(scale);
}

void ScalerForIPhoneX::onStart() {
  if (!ThisPlatform::IsIphoneX)
    return;
  Object& element = ObjectForChangePosition ? *ObjectForChangePosition : object();
  element.setLocalPosition(element.localPosition() + position);
}

} // namespace rivet
