#pragma once

// The Box2D side of the physics components. Nothing outside this folder includes it.

#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/ShapeMaker.h"

#include <box2d/box2d.h>

#include <cstdint>
#include <stdexcept>

namespace rivet {

inline b2Vec2 toNative(Vec2 v) { return {v.x, v.y}; }
inline Vec2 fromNative(b2Vec2 v) { return {v.x, v.y}; }

/// Box2D keeps a fixture's owner as an integer. Each of ours holds its collider's address, which comes back unchanged
/// from std::uintptr_t, and nothing else makes fixtures.
inline std::uintptr_t ownerOf(const Collider& collider) { return reinterpret_cast<std::uintptr_t>(&collider); }

inline Collider& colliderOf(b2Fixture* fixture) {
  const std::uintptr_t owner = fixture->GetUserData().pointer;
  if (owner == 0)
    throw std::logic_error("A fixture has no collider");
  return *reinterpret_cast<Collider*>(owner); // NOLINT(performance-no-int-to-ptr): made by ownerOf
}

/// Box2D does not wake what rests on a body that is changed from outside.
inline void wakeWithNeighbours(b2Body& body) {
  body.SetAwake(true);
  for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next)
    edge->other->SetAwake(true);
}

inline void placeAndWake(b2Body& body, Vec2 position, float degrees) {
  body.SetTransform(toNative(position), toRadians(degrees));
  wakeWithNeighbours(body);
}

/// Box2D visits even a disabled body in every step, so one exists only while its component is running.
struct PhysicsBody::Native {
  b2Body* body = nullptr;
  b2Joint* rail = nullptr; ///< Holds a body whose x is frozen.
};

struct Collider::Native {
  b2Body* ownBody = nullptr; ///< The static body of a collider that has none above it.
  std::vector<b2Fixture*> fixtures;
  ShapeFrame frame;
};

/// Box2D's body A is the other body, and B the joint's own.
struct Joint::Native {
  b2Joint* joint = nullptr;
  b2Body* otherBody = nullptr;
  b2Body* ownBody = nullptr;
  b2Vec2 otherAnchor{};
  b2Vec2 ownAnchor{};
  float restAngle = 0;

  template <class Definition> Definition define() const {
    Definition definition;
    definition.bodyA = otherBody;
    definition.bodyB = ownBody;
    definition.localAnchorA = otherAnchor;
    definition.localAnchorB = ownAnchor;
    return definition;
  }
  void create(const b2JointDef& definition) { joint = ownBody->GetWorld()->CreateJoint(&definition); }
};

} // namespace rivet
