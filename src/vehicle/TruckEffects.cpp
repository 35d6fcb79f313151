/*
 * Produces what a truck gives off or loses: flames, sparks, explosions, its wheels and its pilot.
 * Flames and sparks are borrowed from Pool, which may have none to give, so each result is
 * checked. Wheels and pilot are the truck's own objects; they are detached and given new physics,
 * and nothing here puts them back.
 */
#include "vehicle/Truck.h"

#include "app/Layers.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "race/effects/Pool.h"
#include "race/props/ObjectActor.h"

#include <fmt/core.h>

namespace rivet {
namespace {

constexpr float kSparkingSpeed = 10;
constexpr int kSparkScatterDegrees = 30;
constexpr float kSparkGravity = 0.5f;
constexpr float kFlameScatter = 0.3f;
constexpr int kLooseWheelHealth = 5;
/// Light, slippery and soon left behind, so that it does not wedge under the player's nose.
constexpr float kLooseWheelMass = 8;
constexpr float kLooseWheelFriction = 0.01f;
constexpr float kLooseWheelDrag = 1;
/// For each unit of its mass.
constexpr float kLooseWheelForce = 1000;
constexpr float kEjectedPilotScale = 2;
constexpr float kEjectedPilotSeconds = 4;

} // namespace

Vec2 Truck::scatteredFlamePoint(const Object& nozzle) {
  Random& random = world().random;
  return nozzle.position() +
         Vec2{random.between(-kFlameScatter, kFlameScatter), random.between(-kFlameScatter, kFlameScatter)};
}

void Truck::showFlame(const Object& nozzle, bool dragonFire) {
  if (Object* flame = Pool::Scrap(dragonFire ? Pool::Scraps::scrap8 : Pool::Scraps::scrap6, scatteredFlamePoint(nozzle),
                                  0, 0, kFlameSeconds, false, 0))
    flame->setAngle(nozzle.angle());
}

bool Truck::throwSparks(const Contact& contact, int sparksPerPoint) {
  // A contact at exactly 10 makes no sparks.
  if (contact.relativeSpeed() <= kSparkingSpeed)
    return false;
  Random& random = world().random;
  const auto scatter = [&random] { return float(random.integer(-kSparkScatterDegrees, kSparkScatterDegrees)); };
  for (Vec2 point : contact.points) {
    for (int i = 0; i < sparksPerPoint; ++i) {
      // Sparks follow the truck's tilt: at 20 degrees they leave between -10 and 50. The picture's
      // own angle is drawn separately below.
      const float angle = object().angle() + scatter();
      const auto force = float(random.integer(1, 5));
      const float life = random.between(0.01f, 0.6f);
      Object* spark = Pool::Scrap(Pool::Scraps::scrap3, point, angle, force, life, true, kSparkGravity);
      // Once the pool gives nothing, the rest of the shower is dropped, but the contact still
      // counts as a sparking one.
      if (!spark)
        return true;
      spark->setAngle(90 + scatter());
    }
  }
  return true;
}

void Truck::showExplosion() {
  Pool::Animate(Pool::Explosion::exp1, object().position());
  Pool::Animate(Pool::Explosion::skull, object().position());
}

std::string Truck::pilotCry() { return fmt::format("game_pilot{}", world().random.integer(0, 2)); }

void Truck::throwWheels() {
  // This list is the truck's kept one, so detaching wheels inside the loop does not disturb it.
  for (PhysicsBody* wheel : WheelsRigitbodies()) {
    Object& loose = wheel->object();
    // It is no longer a truck's, so it must not collect pickups, set props off or draw rockets' damage.
    loose.tag = tags::kUntagged;
    for (const auto& marker : loose.children())
      marker->setActive(false);
    loose.setParent(nullptr);
    auto& obstacle = loose.add<ObjectActor>();
    obstacle.Health = kLooseWheelHealth;
    obstacle.scrap = Pool::Scraps::w1_wheel;
    wheel->setMass(kLooseWheelMass);
    // A new material cuts the wheel off from the one in its record, so updateWheels no longer
    // changes its grip.
    loose.get<Collider>()->material = std::make_shared<SurfaceMaterial>(
        SurfaceMaterial{kLooseWheelFriction, Car2DSuspensionModuleBase::kWheelBounciness});
    wheel->setDrag(kLooseWheelDrag, kLooseWheelDrag);
    // Uses the mass set above: upwards 1 * 1000 * 8 = 8000, and sideways up to 8000 either way.
    // Scaling by mass keeps the launch the same if that mass is changed.
    wheel->addForce(Vec2{world().random.between(-1, 1), 1} * kLooseWheelForce * wheel->mass());
  }
}

// Meant for one call per truck: the handle still leads to the pilot after it is detached, so
// another call would add a second body.
void Truck::ejectPilot(Vec2 force) {
  Object* pilot = Player();
  if (!pilot)
    return;
  // Detached first, so the scale set below is no longer multiplied by the truck's.
  pilot->setParent(nullptr);
  pilot->setActive(true);
  pilot->setAngle(0);
  pilot->setLocalScale(kEjectedPilotScale);
  auto& flight = pilot->add<PhysicsBody>();
  // Without gravity it flies straight along the force.
  flight.setGravityScale(0);
  flight.addForce(force);
  Car2DModuleBase::Disable(*pilot, kEjectedPilotSeconds);
}

} // namespace rivet
