#pragma once

#include "engine/ui/Kit.h"

namespace rivet::ui {

/// Slowly turning rays, to stand behind something precious.
Object& addRays(Object& parent, Place place, Color color, float secondsATurn = 24);

} // namespace rivet::ui
