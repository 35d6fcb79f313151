/*
 * Turns Box2D's contact callbacks into notices for components. During the sub-steps the callbacks
 * merely update one record for each pair of colliders. Once the step is solved, `sendNotices`
 * copies the records that are due and calls the listeners from those copies, so whatever a
 * listener does cannot disturb the walk over the map.
 */
#include "engine/physics/Touches.h"

#include "engine/core/ComponentCasts.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace rivet {
namespace {

const SurfaceMaterial& materialOf(b2Fixture* fixture) {
  static const SurfaceMaterial plain;
  const auto& material = colliderOf(fixture).material;
  return material ? *material : plain;
}

// What a listener throws is logged and the loop goes on, so one failure does not keep the notice
// from the rest.
template <class Notice> void tellListeners(Object& object, const Notice& notice) {
  // By index, since a listener may add components.
  CastCache<ContactListener>& listeners = service<CastCache<ContactListener>>();
  for (std::size_t i = 0; i < object.components().size(); ++i) {
    Component& component = *object.components()[i];
    auto* listener = component.running() ? listeners.of(component) : nullptr;
    try {
      if (listener)
        notice(*listener);
    } catch (const std::exception& error) {
      logError("{}: {}", component.describe(), error.what());
    }
  }
}

} // namespace

Touches::Key Touches::keyOf(b2Contact& contact) {
  // The lower id comes first, so either order of fixtures finds the same record: ids 7 and 3 give
  // (3, 7).
  return std::minmax(colliderOf(contact.GetFixtureA()).id_, colliderOf(contact.GetFixtureB()).id_);
}

void Touches::BeginContact(b2Contact* contact) {
  Collider* older = &colliderOf(contact->GetFixtureA());
  Collider* newer = &colliderOf(contact->GetFixtureB());
  if (older->id_ > newer->id_)
    std::swap(older, newer);
  // Leaves a record that is already there as it is, with its count and its `announced` flag.
  Touch& touch = touches_.try_emplace(keyOf(*contact), Touch{{older, newer}}).first->second;
  touch.trigger = older->isTrigger() || newer->isTrigger();
  // Colliders may touch with several fixtures at once. With two pairs touching, the end of one
  // leaves 1, and the touch goes on.
  ++touch.shapePairs;
}

// A record at zero stays until `sendNotices`, so that a trigger crossed within a single step is
// still told.
void Touches::EndContact(b2Contact* contact) { --touches_.at(keyOf(*contact)).shapePairs; }

void Touches::PreSolve(b2Contact* contact, const b2Manifold*) {
  // Box2D would keep the values that the contact began with.
  const SurfaceMaterial& a = materialOf(contact->GetFixtureA());
  const SurfaceMaterial& b = materialOf(contact->GetFixtureB());
  contact->SetFriction(b2MixFriction(a.friction, b.friction));
  contact->SetRestitution(b2MixRestitution(a.bounciness, b.bounciness));

  // Only the first sub-step that gets here in a step is measured, before its solver changes the
  // velocities. Box2D does not call this for sensors, so triggers go by `shapePairs` instead.
  if (Touch& touch = touches_.at(keyOf(*contact)); !std::exchange(touch.measured, true))
    measure(touch, *contact);
}

void Touches::measure(Touch& touch, b2Contact& contact) {
  b2Fixture* a = contact.GetFixtureA();
  b2Fixture* b = contact.GetFixtureB();
  // Box2D's normal points from A to B. The record holds the other collider's velocity relative to
  // the first, and a normal pointing towards the first. If the first is A, at rest, and B comes
  // from the right at (-3, 0), the normal (1, 0) is stored as (-1, 0) and the velocity stays (-3,
  // 0).
  const float sign = touch.colliders[0] == &colliderOf(a) ? 1 : -1;
  b2WorldManifold manifold;
  contact.GetWorldManifold(&manifold);
  touch.relativeVelocity = sign * fromNative(b->GetBody()->GetLinearVelocity() - a->GetBody()->GetLinearVelocity());
  touch.normal = -sign * fromNative(manifold.normal);
  touch.pointCount = std::size_t(contact.GetManifold()->pointCount);
  for (std::size_t i = 0; i < touch.pointCount; ++i)
    touch.points[i] = fromNative(manifold.points[i]);
}

void Touches::sendNotices() {
  due_.clear();
  for (auto& [key, touch] : touches_) {
    // A trigger is due while it touches, or once if it began and ended since the last notices. A
    // solid pair is due if it was measured in this step.
    if (touch.trigger ? touch.shapePairs > 0 || !touch.announced : touch.measured)
      due_.push_back(touch);
    touch.announced = true;
    touch.measured = false;
  }
  std::erase_if(touches_, [](const auto& entry) { return entry.second.shapePairs == 0; });

  for (const Touch& touch : due_) {
    // A pair is over if an earlier notice switched either off. Its own first notice does not cancel its second.
    if (!touch.colliders[0]->running() || !touch.colliders[1]->running())
      continue;
    notify(touch, 0);
    notify(touch, 1);
  }
}

void Touches::notify(const Touch& touch, std::size_t side) {
  Collider& own = *touch.colliders[side];
  Collider& other = *touch.colliders[1 - side];
  const float sign = side == 0 ? 1 : -1;
  const Contact contact{own,
                        other,
                        other.object(),
                        sign * touch.relativeVelocity,
                        sign * touch.normal,
                        std::span(touch.points).first(touch.pointCount)};
  const auto notice = [&](ContactListener& listener) {
    if (touch.trigger)
      touch.announced ? listener.onTriggerStay(other) : listener.onTriggerBegin(other);
    else
      touch.announced ? listener.onContactStay(contact) : listener.onContactBegin(contact);
  };
  PhysicsBody* body = own.attachedTo_;
  tellListeners(own.object(), notice);
  // A collider on a child object also reports to the object of its body. The comparison keeps a
  // single object from being told twice.
  if (body && &body->object() != &own.object())
    tellListeners(body->object(), notice);
}

} // namespace rivet
