#pragma once

#include "engine/render/SpriteRenderer.h"
#include "race/track/Props.h"

namespace rivet::props {

// Props are drawn behind the trucks. Those from the location's atlas and those from the shared one have orders of
// their own, so that each group is one draw call.
inline constexpr int kLocalBackOrder = -40;
inline constexpr int kBackOrder = -30;
inline constexpr int kMovingOrder = -29;
inline constexpr int kFrontOrder = -28;
inline constexpr int kPickupOrder = -27;
inline constexpr int kLocalOrder = -20;

} // namespace rivet::props
