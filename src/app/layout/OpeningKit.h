#pragma once

#include "engine/animation/Clip.h"
#include "engine/core/Color.h"

// What the opening scenes share.
namespace rivet {

/// A painting of 1680 x 960 at its own size, cropped to the screen, and enlarged only for a wider one.
Object& addPainting(Object& parent, std::string name, std::string sprite);

/// Adds the opacity of an interface object, and all below it, to `clip`.
Clip& addFade(Clip& clip, Object& target, Curve<float> alpha);

/// Keeps the object turning, clockwise, once in so many seconds.
void keepTurning(Object& object, float seconds);

/// Keeps the object swelling and shrinking a little, to ask for a tap.
void keepPulsing(Object& object);

/// The colour behind the logos and the age gate.
inline constexpr Color kNight = Color::hex(0x0e1220);

} // namespace rivet
