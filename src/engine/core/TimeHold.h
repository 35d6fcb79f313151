#pragma once

#include "engine/core/World.h"

namespace rivet {

struct TimeHold {
  Handle<const Tracked> holder;
};

/// While `holder` exists game time stands still, as at time scale 0. The scale itself stays the game's to set, so a
/// pause that begins or ends meanwhile is not lost. Null lets go.
inline void holdGameTime(const Tracked* holder) { service<TimeHold>().holder = holder; }
inline bool isGameTimeHeld() { return service<TimeHold>().holder; }

} // namespace rivet
