#pragma once

#include "engine/core/DataNode.h"
#include "engine/core/Object.h"

#include <set>

namespace rivet {

class GroundLine;
struct Location;

/// Where a track puts a prop, and the parameters that it gives it. Valid during the builder only.
class PropSite {
public:
  PropSite(const GroundLine& ground, const Location& trackLocation, Vec2 position, const DataNode& entry)
      : location(trackLocation), ground_(ground), position_(position), entry_(entry) {}

  /// Its number, its sprites' prefix and its water's colours, among others.
  const Location& location;

  /// A parameter from the track's line. One that the builder never asks for is reported as misspelt.
  template <class T> T get(std::string_view key, T fallback) const {
    asked_.emplace(key);
    return entry_.isTable() ? entry_.get<T>(key, std::move(fallback)) : fallback;
  }
  /// The height of the ground `dx` to the right of the prop, relative to the prop.
  float groundAt(float dx) const;
  /// Reports a parameter that makes no sense, with the track's file and line.
  [[noreturn]] void fail(std::string_view reason) const { entry_.fail(reason); }

  bool asked(const std::string& key) const { return asked_.contains(key); }

private:
  const GroundLine& ground_;
  Vec2 position_;
  const DataNode& entry_;
  mutable std::set<std::string> asked_;
};

/// How a prop's object is put down, unless the track says otherwise.
enum class Stance {
  Upright,  ///< On the surface.
  Leaning,  ///< On the surface, and turned to its slope.
  Hovering, ///< At the height of a truck's body.
};

struct Prop {
  Stance stance;
  /// The object is already in its place, and not yet live. It is streamed with all its children as one.
  std::function<void(Object&, const PropSite&)> build;
};

/// Makes a prop known to tracks. Call it from a Registration.
void registerProp(std::string name, Stance stance, std::function<void(Object&, const PropSite&)> build);
/// Null for an unknown name.
const Prop* findProp(std::string_view name);

} // namespace rivet
