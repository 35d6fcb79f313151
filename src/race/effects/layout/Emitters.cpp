/*
 * Turns config/emitters.toml into named particle settings and puts them on objects as Particles
 * components. readEmitter fills in one entry, starting from the entry that its "like" key names,
 * if it has one. The finished map is kept by emitters(), where both the name check and addEmitter
 * look names up.
 */
#include "race/effects/layout/Emitters.h"

#include "engine/core/DataNode.h"
#include "engine/core/Object.h"

#include <fmt/core.h>

#include <map>

namespace rivet {
namespace {

struct Emitter {
  ParticleSettings settings;
  int order = 0;
};

using Emitters = std::map<std::string, Emitter, std::less<>>;

// The present value doubles as the default, so a key that is left out keeps what was inherited or
// what ParticleSettings starts with.
template <class T> void read(const DataNode& entry, std::string_view key, T& value) { value = entry.get(key, value); }

void read(const DataNode& entry, std::string_view key, Spread& value) {
  if (const DataNode* given = entry.find(key)) {
    // A single number makes a range with equal ends: 3 becomes {3, 3}, while a list of 2 and 5
    // becomes {2, 5}.
    const Vec2 range = given->isList() ? given->as<Vec2>() : Vec2(given->as<float>());
    value = {range.x, range.y};
  }
}

// A given list replaces the inherited one as a whole; nothing is appended.
template <class T> void read(const DataNode& entry, std::string_view key, std::vector<T>& values) {
  if (entry.find(key))
    values = entry.list<T>(key);
}

Emitter readEmitter(const DataNode& entry, const DataNode& all) {
  entry.allowOnly({"like", "order", "sprites",   "animated", "burst",    "rate",   "duration",
                   "loop", "box",   "direction", "speed",    "lifetime", "size",   "angle",
                   "spin", "align", "gravity",   "drag",     "growth",   "colors", "attached"});
  // The parent is read first and the entry's own keys are laid over it. If the parent has a rate
  // of 10 and a burst of 5, an entry that gives just a rate of 20 keeps the burst of 5. Parents
  // may have parents, but the chain must end in an entry without "like".
  Emitter emitter = entry.find("like") ? readEmitter(all[entry.get<std::string>("like")], all) : Emitter{};
  ParticleSettings& settings = emitter.settings;
  read(entry, "order", emitter.order);
  read(entry, "sprites", settings.sprites);
  read(entry, "animated", settings.animated);
  read(entry, "burst", settings.burst);
  read(entry, "rate", settings.rate);
  read(entry, "duration", settings.duration);
  read(entry, "loop", settings.loop);
  read(entry, "box", settings.box);
  read(entry, "direction", settings.direction);
  read(entry, "speed", settings.speed);
  read(entry, "lifetime", settings.lifetime);
  read(entry, "size", settings.size);
  read(entry, "angle", settings.angle);
  read(entry, "spin", settings.spin);
  read(entry, "align", settings.alignToMotion);
  read(entry, "gravity", settings.gravity);
  read(entry, "drag", settings.drag);
  read(entry, "growth", settings.growth);
  read(entry, "colors", settings.colors);
  read(entry, "attached", settings.attached);
  return emitter;
}

Emitters loadEmitters() {
  const DataNode all = DataNode::load("config/emitters.toml");
  Emitters emitters;
  for (const DataNode& entry : all.items())
    emitters.emplace(entry.key(), readEmitter(entry, all));
  return emitters;
}

const Emitters& emitters() {
  // Loaded on the first call and shared from then on. If loading throws, the next call tries
  // again.
  static const Emitters all = loadEmitters();
  return all;
}

} // namespace

std::string readEmitterName(const DataNode& node) {
  std::string name = node.as<std::string>();
  if (!emitters().contains(name))
    node.failHere(fmt::format("no emitter '{}'", name));
  return name;
}

Particles& addEmitter(Object& object, std::string_view name) {
  const auto entry = emitters().find(name);
  if (entry == emitters().end())
    throw ContentError("config/emitters.toml: there is no emitter " + std::string(name));
  Particles& particles = object.add<Particles>(entry->second.settings);
  particles.order = entry->second.order;
  return particles;
}

Particles& addEmitterAt(Object& parent, std::string_view name, Vec2 localPosition) {
  return addEmitter(parent.addChild(std::string(name), localPosition), name);
}

} // namespace rivet
