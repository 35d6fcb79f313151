/*
 * Drives a Box2D world from the engine's physics system and answers ray casts in between. Each
 * step first makes the queued colliders and joints, sorts the bodies parents first, steers them,
 * and solves in equal sub-steps. The results are then written back to the objects, and last of all
 * the gathered touches are told to listeners.
 */
#include "engine/physics/Simulation.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace rivet {
namespace {

/// Short steps keep fast wheels on their hubs. Continuous collision would tear them off on landings.
constexpr int kSubSteps = 4;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// Box2D reports fixtures in no fixed order. Returning the fraction cuts the ray there, so whatever
// is reported later is nearer and may overwrite `hit`; returning -1 passes over the fixture and
// leaves the ray as long as it was.
class NearestHit final : public b2RayCastCallback {
public:
  NearestHit(float length, LayerMask layers) : length_(length), layers_(layers) {}

  std::optional<RayHit> hit;

private:
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    constexpr float kIgnore = -1;
    Collider& collider = colliderOf(fixture);
    if (fixture->IsSensor() || !layers_.has(collider.object().layer))
      return kIgnore;
    // The fraction counts from the start of the whole ray: 0.3 of a 10 unit ray is a distance of
    // 3.
    hit = {&collider, fromNative(point), fromNative(normal), fraction * length_};
    return fraction;
  }

  float length_;
  LayerMask layers_;
};

} // namespace

Simulation::Simulation() {
  const b2BodyDef fixed;
  fixedBody_ = world_.CreateBody(&fixed);
  world_.SetContinuousPhysics(false);
  // Forces must last through all the sub-steps, so `step` clears them once at the end.
  world_.SetAutoClearForces(false);
  world_.SetContactListener(&touches_);
  world_.SetContactFilter(this);
  world().system(System::Physics).add(this, &Simulation::step);
}

b2Body* Simulation::createBodyAt(const Object& object) {
  b2BodyDef definition;
  definition.position = toNative(object.position());
  definition.angle = toRadians(object.angle());
  return world_.CreateBody(&definition);
}

void Simulation::add(PhysicsBody& body) {
  bodies_.push_back(&body);
  invalidateOrder();
}

// Erasing keeps the others in order, so no new sort is needed.
void Simulation::remove(PhysicsBody& body) { std::erase(bodies_, &body); }

std::optional<RayHit> Simulation::castRay(Vec2 from, Vec2 to, LayerMask layers) {
  if (from == to)
    return {};
  // Colliders queued since the last step would otherwise be missed by the ray.
  settle();
  NearestHit nearest(glm::distance(from, to), layers);
  world_.RayCast(&nearest, toNative(from), toNative(to));
  return nearest.hit;
}

bool Simulation::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  return layers_.meets(colliderOf(a).object().layer, colliderOf(b).object().layer);
}

void Simulation::settle() {
  // A handle is empty once its collider is gone, hence the test.
  for (Collider* collider : queuedColliders_)
    if (collider)
      collider->settle();
  queuedColliders_.clear();
  for (Joint* joint : queuedJoints_)
    if (joint)
      joint->settle();
  queuedJoints_.clear();
}

/// An object is placed against its parent, so the bodies above it must be placed first.
void Simulation::orderBodies() {
  if (std::exchange(ordered_, true))
    return;
  for (PhysicsBody* body : bodies_) {
    body->bodiesAbove_ = 0;
    for (const Object* above = body->object().parent(); above; above = above->parent())
      body->bodiesAbove_ += above->get<PhysicsBody>() != nullptr;
  }
  // Stable, so bodies with equally many above them stay in the order they were added.
  std::ranges::stable_sort(bodies_, {}, &PhysicsBody::bodiesAbove_);
}

void Simulation::step() {
  const float seconds = world().time.delta();
  settle();
  orderBodies();
  for (PhysicsBody* body : bodies_)
    body->steerToTargets(seconds);

  world_.SetGravity(toNative(physicsRules().gravity));
  for (int i = 0; i < kSubSteps; ++i)
    world_.Step(seconds / kSubSteps, kVelocityIterations, kPositionIterations);
  world_.ClearForces();

  for (PhysicsBody* body : bodies_) {
    body->placeObject();
    body->stopAtTargets();
  }
  // Comes after the loop above, so listeners find every object where this step left it.
  touches_.sendNotices();
}

Simulation& simulation() { return service<Simulation>(); }

} // namespace rivet
