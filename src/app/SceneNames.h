#pragma once

namespace rivet {

inline constexpr const char* kAgeGateScene = "PreSplash";
inline constexpr const char* kSplashScene = "Splash";
inline constexpr const char* kTitleScene = "MainPreloader";
inline constexpr const char* kComicScene = "Comix";
inline constexpr const char* kLoadingScene = "Preloader";
inline constexpr const char* kMapScene = "Levels";

/// The object of the map's frame under which pop-ups from elsewhere are put.
inline constexpr const char* kMapOverlayObject = "_objParrentOverlay";

} // namespace rivet
