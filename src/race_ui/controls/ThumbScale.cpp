/*
 * Divides the box by the scale before enlarging it: at 1.25, a width of 1000 becomes 800 and fills
 * 1000 again.
 */
#include "race_ui/controls/ThumbScale.h"

#include "engine/ui/Canvas.h"
#include "race/RaceDisplay.h"

namespace rivet {

void ThumbScaled::adjust() {
  const float scale = thumbScale();
  object().get<ui::Box>()->place = ui::sized(ui::screenSize() / scale);
  object().setLocalScale(scale);
}

void ClearOfThumbs::adjust() { object().setLocalPosition(shift * (thumbScale() - 1)); }

} // namespace rivet
