/*
 * Makes Box2D joints out of joint components and takes them down again as components and bodies go
 * on and off. Enabling or retying a joint, or a change in one of its bodies, queues it; settle
 * then builds the native joint if both bodies run and one can move. There connect creates the
 * joint and applySettings hands it motor, limits or tuning. The setters for these store the value
 * first and call the same applySettings, which does nothing while no native joint exists.
 */
#include "engine/physics/Joint.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Simulation.h"

namespace rivet {

Joint::Joint(PhysicsBody* other, Vec2 anchor, std::optional<Vec2> otherAnchor)
    : native_(std::make_unique<Native>()), anchor_(anchor), other_(other), otherAnchor_(otherAnchor), toWorld_(!other) {
}

Joint::~Joint() = default;

PhysicsBody* Joint::other() const { return other_; }

Vec2 Joint::otherAnchor() const {
  if (otherAnchor_)
    return *otherAnchor_;
  const Vec2 point = object().pose().toWorld(anchor_);
  return other_ ? other_->object().pose().toLocal(point) : point;
}

void Joint::retie(PhysicsBody& other, Vec2 otherAnchor) {
  release();
  // Both bodies list this joint from its first settle, and the next one adds it again. It must
  // leave the lists here, or the old body would go on releasing and destroying it.
  for (PhysicsBody* body : {object().get<PhysicsBody>(), other_.get()})
    if (body)
      std::erase_if(body->joints_, [this](const Joint* joint) { return joint == this; });
  other_ = other;
  otherAnchor_ = otherAnchor;
  restAngle_.reset();
  toWorld_ = false;
  queue();
}

void Joint::onEnable() { queue(); }
void Joint::onDisable() { release(); }

void Joint::queue() {
  if (running())
    simulation().queue(*this);
}

void Joint::settle() {
  if (!running() || native_->joint)
    return;
  PhysicsBody* own = object().get<PhysicsBody>();
  if (!own)
    return logError("{}: its object has no body", describe());
  // The handle has gone null although the joint was not tied to the world, so the other body is no
  // more.
  if (!toWorld_ && !other_)
    return destroy();

  // What was left open is settled once, so that the joint is the same after a body was switched off and on.
  if (!restAngle_) {
    // Own object at 30 degrees and the other at 10 store 20, which a hinge's motor and limits
    // count as zero from then on.
    restAngle_ = object().angle() - (other_ ? other_->object().angle() : 0);
    otherAnchor_ = otherAnchor();
    own->joints_.push_back(this);
    if (other_)
      other_->joints_.push_back(this);
  }
  // The joint is not lost: a body that is enabled later queues its joints again.
  if (!own->running() || (other_ && !other_->running()))
    return;
  // Box2D divides by zero when a joint has nothing that it can move.
  if (own->kind() != BodyKind::Dynamic && (!other_ || other_->kind() != BodyKind::Dynamic))
    return;

  native_->ownBody = own->native_->body;
  // Box2D bodies carry no scale, so it is multiplied in: anchor (1, 0) on an object scaled by 2
  // becomes (2, 0).
  native_->ownAnchor = toNative(anchor_ * object().pose().scale);
  native_->otherBody = other_ ? other_->native_->body : &simulation().fixedBody();
  native_->otherAnchor = toNative(*otherAnchor_ * (other_ ? other_->object().pose().scale : Vec2{1, 1}));
  native_->restAngle = toRadians(*restAngle_);
  connect();
  applySettings();
}

// Clearing the whole record also empties the joint pointer, which settle checks before it builds a
// new one. Rest angle and other anchor stay, so the joint comes back in its old relation.
void Joint::release() {
  if (native_->joint)
    native_->ownBody->GetWorld()->DestroyJoint(native_->joint);
  *native_ = {};
}

void DrivenJoint::setMotor(std::optional<JointMotor> motor) {
  motor_ = motor;
  applySettings();
}

void DrivenJoint::setLimits(std::optional<JointLimits> limits) {
  limits_ = limits;
  // Limits given as 30 and -10 are kept as -10 and 30, since Box2D needs the lower one first.
  if (limits_ && limits_->lower > limits_->upper)
    std::swap(limits_->lower, limits_->upper);
  applySettings();
}

void HingeJoint::connect() {
  auto definition = native_->define<b2RevoluteJointDef>();
  definition.referenceAngle = native_->restAngle;
  native_->create(definition);
}

void HingeJoint::applySettings() {
  auto* hinge = static_cast<b2RevoluteJoint*>(native_->joint);
  if (!hinge)
    return;
  hinge->EnableMotor(motor().has_value());
  if (motor()) {
    hinge->SetMotorSpeed(toRadians(motor()->speed));
    hinge->SetMaxMotorTorque(motor()->strength);
  }
  hinge->EnableLimit(limits().has_value());
  if (limits())
    hinge->SetLimits(toRadians(limits()->lower), toRadians(limits()->upper));
}

float SliderJoint::travel() const {
  return native_->joint ? static_cast<b2PrismaticJoint*>(native_->joint)->GetJointTranslation() : 0;
}

void SliderJoint::connect() {
  auto definition = native_->define<b2PrismaticJointDef>();
  definition.referenceAngle = native_->restAngle;
  definition.localAxisA = toNative(direction(axisDegrees_));
  native_->create(definition);
}

void SliderJoint::applySettings() {
  auto* slider = static_cast<b2PrismaticJoint*>(native_->joint);
  if (!slider)
    return;
  slider->EnableMotor(motor().has_value());
  if (motor()) {
    slider->SetMotorSpeed(motor()->speed);
    slider->SetMaxMotorForce(motor()->strength);
  }
  slider->EnableLimit(limits().has_value());
  if (limits())
    slider->SetLimits(limits()->lower, limits()->upper);
}

void SpringJoint::setTuning(SpringTuning tuning) {
  tuning_ = tuning;
  applySettings();
}

void SpringJoint::setAnchor(Vec2 anchor) {
  anchor_ = anchor;
  auto* spring = static_cast<b2DistanceJoint*>(native_->joint);
  if (!spring)
    return;
  // Box2D has no setter, but it reads the anchor anew in every step. Making the joint again would jolt it.
  const_cast<b2Vec2&>(spring->GetLocalAnchorB()) = toNative(anchor * object().pose().scale);
  native_->ownBody->SetAwake(true);
}

void SpringJoint::connect() {
  // It is a spring only while its least and greatest lengths differ, as they do by default.
  native_->create(native_->define<b2DistanceJointDef>());
}

void SpringJoint::applySettings() {
  auto* spring = static_cast<b2DistanceJoint*>(native_->joint);
  if (!spring)
    return;
  float stiffness = 0;
  float damping = 0;
  // Stiffness follows from the masses of both bodies, so applyMass calls this again when a mass
  // changes.
  b2LinearStiffness(stiffness, damping, tuning_.frequency, tuning_.damping, native_->otherBody, native_->ownBody);
  spring->SetLength(tuning_.length);
  spring->SetStiffness(stiffness);
  spring->SetDamping(damping);
}

} // namespace rivet
