#include "engine/ui/Magnified.h"

#include "engine/ui/Canvas.h"

namespace rivet::ui {

void Magnified::adjust() {
  const float by = scale();
  object().get<Box>()->place = sized(screenSize() / by);
  object().setLocalScale(by);
}

} // namespace rivet::ui
