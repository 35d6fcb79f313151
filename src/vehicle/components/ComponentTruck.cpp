/*
 * Sets up one object's modules as a player's truck, a rival or a replayed ghost, and then connects
 * what happens to it. Damage from rockets and hull parts ends in the health module, which reports
 * back through showHealth. The health, turbo and launcher stores share one listener that raises
 * storesChanged. The four driving modules are switched together, apart from health and ghost, so a
 * parked truck can still be hit and recorded.
 */
#include "vehicle/components/ComponentTruck.h"

#include "app/Audio.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "race/effects/Pool.h"
#include "vehicle/Truck.h"
#include "vehicle/TruckAnatomy.h"
#include "vehicle/components/NEWCarComponentDamage.h"
#include "vehicle/rockets/IItemBase.h"
#include "vehicle/skin/PlayerSkin.h"
#include "vehicle/skin/SpriteNames.h"

namespace rivet {
namespace {

constexpr Vec2 kMuzzle{0, 2};
/// The upgrade level that a player's truck is shown and recorded at.
constexpr int kLevel = 3;
constexpr std::array kRams{1, 1, -1, -1};

} // namespace

void ComponentTruck::startAsPlayer(std::string recordName) {
  object().get<PlayerSkin>()->Init(kLevel, kLevel, kLevel, kLevel, kLevel, kRams, skin::kNoDecal, skin::kNoColor,
                                   kLevel);
  suspension->Init(*object().get<PhysicsBody>(), wheelBodiesOf(object()));
  engine->Init(wheelBodiesOf(object()), &object());
  turbo->Init(bodiesOf(object()), storeListener());
  launcher->Init(object(), storeListener(), {});
  initGhost(std::move(recordName));
  ghost->StartRecording();
  initHealth();
  switchDriving(true);
}

void ComponentTruck::startAsRival(int difficulty) {
  suspension->InitAI(*object().get<PhysicsBody>(), wheelBodiesOf(object()), difficulty);
  engine->InitAI(wheelBodiesOf(object()), difficulty);
  turbo->InitAI(bodiesOf(object()), storeListener(), difficulty);
  initHealth();
  // Switching on starts the rival's engine, suspension and turbo routines; the launcher was not
  // set up, so it stays inert.
  switchDriving(true);
}

void ComponentTruck::startAsGhost(std::string recordName) {
  PlayerSkin& looks = *object().get<PlayerSkin>();
  initGhost(std::move(recordName));
  // StartPlay may raise this event itself, so the listener must be added first. A recorded paint
  // is the decal's number plus one: 1 comes back as decal 0.
  ghost->GhostSkinEvent.add(&looks, [&looks](int body, int wheels, int turboType, int engineType, int absorbers,
                                             std::span<const int> rams, int paint, int color) {
    looks.Init(body, wheels, turboType, engineType, absorbers, rams, paint - 1, color, kLevel);
  });
  ghost->StartPlay();
  looks.makeGhost();
  object().setActive(ghost->hasRecord());
}

void ComponentTruck::fire() {
  const auto ready =
      std::ranges::find_if(rockets, [](const PhysicsBody* rocket) { return !rocket->object().active(); });
  // Half a unit is not enough here, though FireOnce alone would accept it.
  if (ready != rockets.end() && launcher->moduleEnabled() && launcher->_Barrel().Value() >= 1)
    launcher->Fire(**ready, object().position() + kMuzzle, object().pose().up());
}

void ComponentTruck::park() {
  // This must come first: UsePower does nothing once the module is off, and a turbo left burning
  // would keep pushing. Break needs only a module that is set up, so it can come last.
  turbo->UsePower(false);
  switchDriving(false);
  engine->Break(true);
}

void ComponentTruck::onUpdate() {
  if (turbo->isUsed)
    Truck::showFlame(*nozzle);
}

void ComponentTruck::onTriggerBegin(Collider& other) {
  // A rocket under this truck's own object is ignored; 30 of damage arrives as -30.
  if (const auto* rocket = other.object().get<IItemBase>(); rocket && !other.object().isWithin(object()))
    health->ChangeHealth(-rocket->_damage);
}

void ComponentTruck::initGhost(std::string recordName) {
  ghost->Init(wheelsOf(object()), object(), std::move(recordName), kLevel, kLevel, kLevel, kLevel, kLevel, kRams,
              skin::kNoDecal, skin::kNoColor);
}

void ComponentTruck::initHealth() {
  for (Object* part : hull) {
    auto& reporter = part->add<NEWCarComponentDamage>();
    reporter.Init(0);
    reporter.ElementDamageEvent.add(this, [this](int, float change) { health->ChangeHealth(change); });
  }
  health->Init([this](float percent) { showHealth(percent); }, storeListener());
  // Switching on reports full health at once: the module calls ChangeHealth(0), which shows 100
  // percent.
  health->SetModuleEnabled(true);
}

void ComponentTruck::switchDriving(bool on) {
  for (NEWCar2DModuleBase* module : std::initializer_list<NEWCar2DModuleBase*>{engine, suspension, turbo, launcher})
    module->SetModuleEnabled(on);
}

void ComponentTruck::showHealth(float percent) {
  if (percent > 0)
    return object().get<PlayerSkin>()->body().CheckBodyDetail(percent);
  Audio::PlayAsync("car_explosion");
  Pool::Animate(Pool::Explosion::exp1, object().position());
  Pool::Animate(Pool::Explosion::skull, object().position());
  object().setActive(false);
}

Action ComponentTruck::storeListener() {
  return [this] { storesChanged(); };
}

} // namespace rivet
