/*
 * Keeps each collider's Box2D fixtures in step with its object. Changes of shape, place or parent
 * only queue the collider, once however many there are; settle() later compares the result with
 * what was built and rebuilds only if needed. Fixtures hang on the nearest running PhysicsBody, or
 * else on a body of the collider's own. release() undoes all that settle() built.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Object.h"
#include "engine/physics/Simulation.h"

namespace rivet {
namespace {

/// Below this closing speed nothing bounces, or a fast wheel would hop on every corner of the ground.
constexpr float kSlowestBounce = 12;

} // namespace

Collider::Collider() : native_(std::make_unique<Native>()) {}

Collider::~Collider() = default;

// The sensor flag is given to fixtures when they are made, so a real change needs a rebuild.
Collider& Collider::setTrigger(bool trigger) {
  if (std::exchange(trigger_, trigger) != trigger)
    reshape();
  return *this;
}

PhysicsBody* Collider::body() const { return object().findInParents<PhysicsBody>(); }

void Collider::reshape() {
  shapeStale_ = true;
  queue();
}

void Collider::onCreate() { watchMoves(); }

void Collider::onEnable() {
  // A new number each time, so that a collider that comes back begins its contacts anew.
  id_ = simulation().nextColliderId();
  queue();
}

void Collider::onDisable() { release(); }
void Collider::onMoved() { queue(); }
void Collider::onReparented() { queue(); }

void Collider::queue() {
  if (running() && !std::exchange(queued_, true))
    simulation().queue(*this);
}

// The flag is cleared first, so that a later change can queue the collider again.
void Collider::settle() {
  queued_ = false;
  if (!running())
    return;
  PhysicsBody* carrier = body();
  // A body that is not running is passed over, and the search goes on from its object's parent.
  while (carrier && !carrier->running())
    carrier = carrier->object().parent() ? carrier->object().parent()->findInParents<PhysicsBody>() : nullptr;
  const ShapeFrame frame = ShapeFrame::between(object(), carrier ? carrier->object() : object());

  // With the same carrier and frame the fixtures still fit. They move with a carrier, so only an
  // own body has to be placed.
  if (!shapeStale_ && carrier == attachedTo_ && frame == native_->frame) {
    if (native_->ownBody)
      placeAndWake(*native_->ownBody, object().position(), object().angle());
    return;
  }

  // This must come before the new state is stored, since it clears attachedTo_ and marks the shape
  // stale.
  release();
  if (!carrier)
    native_->ownBody = simulation().createBodyAt(object());
  b2Body* host = carrier ? carrier->native_->body : native_->ownBody;
  ShapeMaker maker(frame, [this, host](const b2Shape& shape) {
    b2FixtureDef definition;
    definition.shape = &shape;
    definition.isSensor = trigger_;
    definition.restitutionThreshold = kSlowestBounce;
    definition.userData.pointer = ownerOf(*this);
    native_->fixtures.push_back(host->CreateFixture(&definition));
  });
  makeShapes(maker);
  native_->frame = frame;
  shapeStale_ = false;
  attachedTo_ = carrier;
  if (carrier) {
    carrier->colliders_.push_back(this);
    carrier->applyMass();
  }
}

void Collider::release() {
  for (b2Fixture* fixture : std::exchange(native_->fixtures, {})) {
    // Waking comes first, because destroying the fixture also destroys its contacts.
    wakeWithNeighbours(*fixture->GetBody());
    fixture->GetBody()->DestroyFixture(fixture);
  }
  if (b2Body* ownBody = std::exchange(native_->ownBody, nullptr))
    ownBody->GetWorld()->DestroyBody(ownBody);
  if (PhysicsBody* carrier = std::exchange(attachedTo_, nullptr)) {
    // The collider leaves the list before the mass is worked out again.
    std::erase(carrier->colliders_, this);
    carrier->applyMass();
  }
  // Otherwise a collider enabled again in the same place could match the old frame in settle() and
  // stay without fixtures.
  shapeStale_ = true;
}

void CircleCollider::makeShapes(ShapeMaker& maker) const { maker.circle(centre_, radius_); }

void BoxCollider::makeShapes(ShapeMaker& maker) const {
  // The corners run around the box from low, since a polygon needs them in order along its
  // outline.
  const auto [low, high] = Rect::around(centre_, size_);
  maker.polygon(std::array{low, Vec2{high.x, low.y}, high, Vec2{low.x, high.y}});
}

void PolygonCollider::makeShapes(ShapeMaker& maker) const { maker.polygon(corners_); }

void EdgeCollider::makeShapes(ShapeMaker& maker) const { maker.line(points_, before_, after_); }

} // namespace rivet
