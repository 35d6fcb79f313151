/*
 * Keeps a Box2D body in step with a component that can be switched off and on. The native body
 * exists only from onEnable to onDisable: setters pass their value on while there is one, or else
 * leave it stored for onEnable. Mass, freeze and joints hang together, so applyMass ends by
 * renewing the rail through applyFreeze and then the settings of the joints. For a step,
 * steerToTargets turns targets into velocities, stopAtTargets ends them, and placeObject copies
 * the body's pose to the object.
 */
#include "engine/physics/PhysicsBody.h"

#include "engine/core/Object.h"
#include "engine/physics/Checks.h"
#include "engine/physics/Simulation.h"

namespace rivet {
namespace {

constexpr float kSmallestMass = 1e-4f;

b2BodyType toNative(BodyKind kind) {
  return kind == BodyKind::Dynamic ? b2_dynamicBody : kind == BodyKind::Kinematic ? b2_kinematicBody : b2_staticBody;
}

// Density 1 makes the mass of each part its area. Box2D gives inertia about the body's origin, so
// the centre's share is taken off: a 2 by 2 box centred on (3, 0) has 9.67 per unit of area, and
// less 9 that leaves 0.67, a radius of about 0.82. The floor of 0.01 keeps the radius at 0.1 or
// more.
MassSpread massSpreadOf(const b2Body& body) {
  float area = 0;
  float inertia = 0;
  Vec2 moment{};
  for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    if (fixture->IsSensor())
      continue;
    b2MassData part;
    fixture->GetShape()->ComputeMass(&part, 1);
    area += part.mass;
    inertia += part.I;
    moment += fromNative(part.center) * part.mass;
  }
  if (area <= 0)
    return {};
  const Vec2 centre = moment / area;
  return {centre, std::sqrt(std::max(inertia / area - glm::dot(centre, centre), 0.01f))};
}

} // namespace

PhysicsBody::PhysicsBody(BodyKind kind, float mass)
    : native_(std::make_unique<Native>()), kind_(kind), mass_(std::max(mass, kSmallestMass)) {}

PhysicsBody::~PhysicsBody() = default;

void PhysicsBody::setKind(BodyKind kind) {
  if (std::exchange(kind_, kind) == kind || !native_->body)
    return;
  // Whether a joint may exist depends on the kinds of its bodies, so the joints go first and
  // settle decides anew under the new kind.
  releaseJoints();
  native_->body->SetType(toNative(kind));
  // SetType stops a body that becomes static, but not one that becomes kinematic.
  if (kind == BodyKind::Kinematic) {
    setVelocity({});
    setSpin(0);
  }
  applyMass();
  queueJoints();
}

void PhysicsBody::setMass(float mass) {
  requireFinite(object(), "mass", mass);
  mass_ = std::max(mass, kSmallestMass);
  applyMass();
}

void PhysicsBody::setMassSpread(MassSpread spread) {
  massSpread_ = spread;
  applyMass();
}

void PhysicsBody::setGravityScale(float scale) {
  gravityScale_ = scale;
  if (b2Body* body = native_->body) {
    body->SetGravityScale(scale);
    body->SetAwake(true);
  }
}

void PhysicsBody::setDrag(float linear, float angular) {
  linearDrag_ = linear;
  angularDrag_ = angular;
  if (b2Body* body = native_->body) {
    body->SetLinearDamping(linear);
    body->SetAngularDamping(angular);
  }
}

void PhysicsBody::setFrozenX(bool frozen) {
  frozenX_ = frozen;
  applyFreeze();
}

void PhysicsBody::setFrozenAngle(bool frozen) {
  frozenAngle_ = frozen;
  if (native_->body)
    native_->body->SetFixedRotation(frozen);
  // SetFixedRotation makes Box2D work the mass out from the fixtures again, which would drop the
  // mass set here.
  applyMass();
}

Vec2 PhysicsBody::velocity() const {
  return native_->body ? fromNative(native_->body->GetLinearVelocity()) : startVelocity_;
}

void PhysicsBody::setVelocity(Vec2 velocity) {
  requireFinite(object(), "velocity", velocity);
  if (native_->body)
    native_->body->SetLinearVelocity(toNative(velocity));
  else
    startVelocity_ = velocity;
}

float PhysicsBody::spin() const { return native_->body ? toDegrees(native_->body->GetAngularVelocity()) : startSpin_; }

void PhysicsBody::setSpin(float degreesPerSecond) {
  requireFinite(object(), "spin", degreesPerSecond);
  if (frozenAngle_)
    return;
  if (native_->body)
    native_->body->SetAngularVelocity(toRadians(degreesPerSecond));
  else
    startSpin_ = degreesPerSecond;
}

void PhysicsBody::addForce(Vec2 force) {
  requireFinite(object(), "force", force);
  if (native_->body)
    native_->body->ApplyForceToCenter(toNative(force), true);
}

void PhysicsBody::addTorque(float torque) {
  requireFinite(object(), "torque", torque);
  if (native_->body)
    native_->body->ApplyTorque(torque, true);
}

void PhysicsBody::addImpulse(Vec2 impulse) {
  requireFinite(object(), "impulse", impulse);
  if (native_->body)
    native_->body->ApplyLinearImpulseToCenter(toNative(impulse), true);
}

void PhysicsBody::onCreate() { watchMoves(); }

void PhysicsBody::onEnable() {
  b2Body* body = native_->body = simulation().createBodyAt(object());
  body->SetType(toNative(kind_));
  body->SetFixedRotation(frozenAngle_);
  setGravityScale(gravityScale_);
  setDrag(linearDrag_, angularDrag_);
  applyMass();
  // Start values are taken out as they are used, so that switching the body off and on does not
  // start it with an old velocity.
  setVelocity(std::exchange(startVelocity_, {}));
  setSpin(std::exchange(startSpin_, 0));
  simulation().add(*this);

  for (Collider* collider : object().findAllInChildren<Collider>())
    collider->queue();
  queueJoints();
}

void PhysicsBody::onDisable() {
  // This comes before DestroyBody, which would destroy the attached joints itself and leave their
  // components with dangling pointers.
  releaseJoints();
  // The loop walks a copy, since releasing a collider may take it out of colliders_.
  for (Collider* collider : std::vector(colliders_)) {
    collider->release();
    collider->queue();
  }
  simulation().remove(*this);
  native_->body->GetWorld()->DestroyBody(native_->body);
  *native_ = {};
  targetPosition_.reset();
  targetAngle_.reset();
}

void PhysicsBody::onDestroy() {
  for (Joint* joint : joints_)
    if (joint)
      joint->destroy();
}

void PhysicsBody::onMoved() {
  if (!native_->body)
    return;
  requireFinite(object(), "position", object().position());
  requireFinite(object(), "angle", object().angle());
  placeAndWake(*native_->body, object().position(), object().angle());
  // The rail still stands at the old x and would pull the body back, so it is made anew where the
  // body is now.
  applyFreeze();
}

void PhysicsBody::onReparented() { simulation().invalidateOrder(); }

void PhysicsBody::queueJoints() {
  std::erase_if(joints_, [](const Handle<Joint>& joint) { return !joint; });
  for (Joint* joint : joints_)
    joint->queue();
}

void PhysicsBody::releaseJoints() {
  for (Joint* joint : joints_)
    if (joint)
      joint->release();
}

void PhysicsBody::applyMass() {
  b2Body* body = native_->body;
  if (!body)
    return;
  const Vec2 scale = object().pose().scale;
  const auto [centre, radius] = massSpread_
                                    ? MassSpread{massSpread_->centre * scale, massSpread_->radius * std::abs(scale.x)}
                                    : massSpreadOf(*body);
  // Box2D wants the inertia about the body's origin: mass 2, radius 1 and centre (3, 0) give 2 *
  // (1 + 9) = 20.
  const b2MassData data{mass_, toNative(centre), mass_ * (radius * radius + glm::dot(centre, centre))};
  body->SetMassData(&data);
  // The rail runs through the centre of mass, which may have moved.
  applyFreeze();
  for (Joint* joint : joints_)
    if (joint)
      joint->applySettings();
}

void PhysicsBody::applyFreeze() {
  b2Body* body = native_->body;
  if (b2Joint* rail = std::exchange(native_->rail, nullptr))
    body->GetWorld()->DestroyJoint(rail);
  if (!body || !frozenX_ || kind_ != BodyKind::Dynamic)
    return;
  // A wheel joint without a spring keeps a point on a line and leaves the body free to turn.
  b2WheelJointDef rail;
  rail.Initialize(&simulation().fixedBody(), body, body->GetWorldCenter(), {0, 1});
  native_->rail = body->GetWorld()->CreateJoint(&rail);
}

void PhysicsBody::steerToTargets(float seconds) {
  // Going from 1 to 3 in half a second takes 4 units a second. This replaces a velocity set
  // before.
  if (targetPosition_)
    setVelocity((*targetPosition_ - object().position()) / seconds);
  if (targetAngle_)
    setSpin(signedAngle(*targetAngle_ - object().angle()) / seconds);
}

void PhysicsBody::stopAtTargets() {
  // Only a body that had a target is stopped; another keeps its velocity.
  if (std::exchange(targetPosition_, std::nullopt))
    setVelocity({});
  if (std::exchange(targetAngle_, std::nullopt))
    setSpin(0);
}

void PhysicsBody::placeObject() {
  const b2Body& body = *native_->body;
  // A body below another is placed even while it sleeps, or it would be carried off by the one above.
  if (bodiesAbove_ > 0 || (kind_ != BodyKind::Static && body.IsAwake()))
    object().setSimulatedPose(fromNative(body.GetPosition()), toDegrees(body.GetAngle()));
}

} // namespace rivet
