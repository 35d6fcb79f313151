#pragma once

#include "engine/physics/Physics.h"
#include "engine/physics/Touches.h"

namespace rivet {

/// The Box2D world of a run. Colliders and joints queue up and are made just before they are needed, so the order in
/// which an object's components are added does not matter.
class Simulation final : public Tracked, b2ContactFilter {
public:
  Simulation();

  b2Body* createBodyAt(const Object& object);
  /// The other end of joints to the world.
  b2Body& fixedBody() { return *fixedBody_; }
  std::uint64_t nextColliderId() { return ++colliderCount_; }

  void add(PhysicsBody& body);
  void remove(PhysicsBody& body);
  void invalidateOrder() { ordered_ = false; }
  void queue(Collider& collider) { queuedColliders_.push_back(collider); }
  void queue(Joint& joint) { queuedJoints_.push_back(joint); }

  std::optional<RayHit> castRay(Vec2 from, Vec2 to, LayerMask layers);

private:
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void settle();
  void orderBodies();
  void step();

  Touches touches_;
  /// Asked for by every pair that the broad phase finds, so it is looked up once. The rules outlive the simulation.
  const LayerTable& layers_ = physicsRules().layers;
  b2World world_{{}};
  b2Body* fixedBody_;
  std::vector<PhysicsBody*> bodies_;
  bool ordered_ = true;
  std::vector<Handle<Collider>> queuedColliders_;
  std::vector<Handle<Joint>> queuedJoints_;
  std::uint64_t colliderCount_ = 0;
};

Simulation& simulation();

} // namespace rivet
