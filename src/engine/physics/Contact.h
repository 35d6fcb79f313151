#pragma once

#include "engine/core/Math.h"

#include <span>

namespace rivet {

class Collider;
class Object;

/// Two solid colliders touching, as one of them sees it. Valid during the notice only.
struct Contact {
  Collider& own;
  Collider& other;
  /// The object of `other`, whose tag and layer say what was hit.
  Object& otherObject;
  /// Of the other body's centre against this one's, before the impact.
  Vec2 relativeVelocity;
  /// Points away from the other collider.
  Vec2 normal;
  /// One or two, in the world.
  std::span<const Vec2> points;

  float relativeSpeed() const { return glm::length(relativeVelocity); }
};

/// Inherit this beside Component to get the notices of the colliders on the component's object and, if the object
/// has a body, of all that body's colliders. They come after the solver, so a handler may do anything, and only
/// while the component is running. Of two colliders at least one must belong to a dynamic body.
class ContactListener {
public:
  /// Once for a pair of colliders, however many edges of them touch.
  virtual void onContactBegin(const Contact&) {}
  /// In every later step in which they touch, until both are at rest.
  virtual void onContactStay(const Contact&) {}
  /// One of the two colliders is a trigger, or both are. Both sides are told.
  virtual void onTriggerBegin(Collider& /*other*/) {}
  virtual void onTriggerStay(Collider& /*other*/) {}

protected:
  ~ContactListener() = default;
};

} // namespace rivet
