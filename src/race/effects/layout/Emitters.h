#pragma once

#include "engine/render/Particles.h"

namespace rivet {

class DataNode;

/// The emitter that a content file names there; an unknown one throws with its file and line.
std::string readEmitterName(const DataNode& node);

/// Puts one of the emitters of config/emitters.toml on the object itself. An unknown name throws ContentError.
Particles& addEmitter(Object& object, std::string_view name);
/// The same on a new child.
Particles& addEmitterAt(Object& parent, std::string_view name, Vec2 localPosition = {});

} // namespace rivet
