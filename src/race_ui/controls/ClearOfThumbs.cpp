/*
 * Sets the position outright on every update, so repeated shifts never add up.
 */
#include "race_ui/controls/ClearOfThumbs.h"

#include "engine/core/Object.h"
#include "race/RaceDisplay.h"

namespace rivet {

void ClearOfThumbs::adjust() { object().setLocalPosition(shift * (thumbScale() - 1)); }

} // namespace rivet
