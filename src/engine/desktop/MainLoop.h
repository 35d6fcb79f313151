#pragma once

#include <string>

namespace rivet {

class Display;

/// Has the allocator hand large blocks back to the system when they are freed. Left to itself it raises its limit for
/// them, and then keeps a dropped atlas page's memory for good. Call it first thing in main.
void returnLargeBlocksWhenFreed();

/// The user's language, such as "de-DE".
std::string systemLanguage();

/// From now on, SIGHUP (the terminal closed) ends the main loop as SIGTERM and SIGINT do, rather than the process.
void quitOnHangUp();

/// Runs the world in the window until the player closes it, the game asks to quit or SIGTERM, SIGINT or SIGHUP comes.
/// Then it has the world quit.
/// `printTimings` gives a line a picture: the seconds of the monotonic clock at which it was begun and shown, the
/// screens painted (the overdraw), the draw calls, and the scene that is then loaded.
void runMainLoop(Display& display, bool printTimings);

} // namespace rivet
