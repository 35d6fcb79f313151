#pragma once

namespace rivet::ui {

/// The state of a window's animator once it has slid all the way in.
inline constexpr const char* kFullyOpenState = "Orlentz_uiPane_ON";

} // namespace rivet::ui
