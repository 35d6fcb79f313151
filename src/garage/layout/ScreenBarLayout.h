#pragma once

#include "engine/ui/Kit.h"
#include "garage/screens/ScreenBar.h"

namespace rivet {

inline constexpr float kScreenBarHeight = 80;

ui::Place barCoinsPlace();
ui::Place barFuelPlace();

/// Add it after the screen's body and before its windows.
void buildScreenBar(ScreenBar& bar, Object& screen, const ui::Words& caption);

} // namespace rivet
