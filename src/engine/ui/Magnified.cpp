#include "engine/ui/Magnified.h"

#include "engine/ui/Canvas.h"

namespace rivet::ui {

void Magnified::adjust() {
  const float by = scale();
  // Unscaled, it follows its parent at once, also in the frame in which the screen changes.
  object().get<Box>()->place = by == 1 ? stretch() : sized(screenSize() / by);
  object().setLocalScale(by);
}

} // namespace rivet::ui
