#pragma once

#include "engine/animation/Clip.h"
#include "engine/core/Color.h"

// Small clips that the opening scenes share.
namespace rivet {

/// Adds the opacity of an interface object, and all below it, to `clip`.
Clip& addFade(Clip& clip, Object& target, Curve<float> alpha);

/// Keeps the object turning, clockwise, once in so many seconds.
void keepTurning(Object& object, float seconds);

/// Keeps the object swelling and shrinking a little, to ask for a tap.
void keepPulsing(Object& object);

/// The colour behind the logos and the age gate.
inline constexpr Color kNight = Color::hex(0x0e1220);

} // namespace rivet
