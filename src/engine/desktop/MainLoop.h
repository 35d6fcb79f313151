#pragma once

#include <string>

namespace rivet {

class Display;

/// The user's language, such as "de-DE".
std::string systemLanguage();

/// Runs the world in the window until the player closes it, the game asks to quit or SIGTERM or SIGINT comes.
/// Then it has the world quit.
/// `printTimings` gives a line a picture: the seconds of the monotonic clock at which it was begun and shown, and the
/// scene that is then loaded.
void runMainLoop(Display& display, bool printTimings);

} // namespace rivet
