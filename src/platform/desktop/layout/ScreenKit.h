#pragma once

#include "engine/ui/Kit.h"
#include "platform/desktop/Screens.h"

namespace rivet::platform {

/// In front of everything that the game draws.
inline constexpr int kSystemOrder = 5000;

/// Makes the screen a window that slides in, with a cross "btnClose".
ui::Window systemWindow(SystemScreen& screen, Vec2 size, const ui::Words& title);

ui::Button& closesScreen(ui::Button& button, SystemScreen& screen, bool completed = false);

} // namespace rivet::platform
