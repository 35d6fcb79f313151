#pragma once

#include "engine/core/Roster.h"

namespace rivet {

/// Every object that carries the rivals' tag (each rival's root, body, nose and wheels), listed as its running gear
/// is made. A part that falls off keeps the tag; a wheel thrown off loses it. The members are all that a search for
/// the tag can find, for the code that needs them every frame.
struct RivalParts : Roster<Object> {};

} // namespace rivet
