#pragma once

namespace rivet {

class Object;

// An effect is an object with particles, and more of them on its children.

bool anyParticlesAlive(Object& effect);
void advanceParticles(Object& effect, float seconds);

} // namespace rivet
