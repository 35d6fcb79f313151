/*
 * Builds the player's truck for a race or for show. CarSettings copies the configured start values
 * into the modules, each module's Init then ties it to the truck's bodies, and in a race
 * UpdateCarSettings lays the fitted upgrade levels over those start values. The order inside Init
 * matters, because later steps read what earlier ones left in the modules. Everything about looks
 * goes through skin(), which also supplies the body sprite that the health setup needs.
 */
#include "vehicle/Car2DController.h"

#include "app/Layers.h"
#include "app/ProgressManager.h"
#include "app/config/Config.h"
#include "engine/core/Scenes.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/Particles.h"
#include "engine/render/SpriteRenderer.h"
#include "race/RaceManager.h"
#include "vehicle/Upgrades.h"
#include "vehicle/skin/NEWCar2DSkinerModule.h"
#include "vehicle/skin/NEWCar2DSkinerModuleSprite.h"

namespace rivet {
namespace {

constexpr int kLastPartIndex = 3;
constexpr Vec2 kSmokePoint{1.4f, 0.4f};

/// Level 0 has no entry, since it keeps the start value. A level beyond the table gets its last.
template <class Entry> const Entry* entryFor(const std::vector<Entry>& table, int level) {
  // Level 1 is entry 0. In a table of three, level 2 gives entry 1 and level 5 gives min(5, 3) - 1
  // = 2. The pointer leads into the table, so the table must outlive it.
  return level > 0 && !table.empty() ? &table[std::min(std::size_t(level), table.size()) - 1] : nullptr;
}

} // namespace

Car2DController* Car2DController::racing() {
  // Null both when no race manager exists and when it has no truck, so callers have to check.
  const RaceManager* race = RaceManager::instance();
  return race ? race->carController.get() : nullptr;
}

void Car2DController::Init() {
  UseKeyBoard = false;
  // A tournament starts from its own truck's values, whichever truck is active.
  CarSettings(progress().levels().isTurnire ? kTournamentTruck : progress().game().activeCar);
  SuspensionModule.Init(body(), WheelsRigitbodies());
  initGhost();
  EngineModule.Init(WheelsRigitbodies(), &object());
  initHealth();
  HealthModule.OnDieEvent.add(this, &Car2DController::Death);
  TurboModule.carBody = body();
  TurboModule.Init(BodyRegitBodyes());
  WeaponModule.Init(object(), skin::Rocket::SetSprite);
  initSkin();
  UpdateCarSettings();
  HealthModule.OnHealthChangeEvent.add(this, &Car2DController::CheckSmoke);
  addSmoke();
  TurboModule.TurboTransform = FindTurbo();
  // Each record stores the wheel's material and takes its present friction as the full grip, so
  // the wheel upgrade in UpdateCarSettings has to come first.
  addWheelRecords();
  // The pilot is activated again by ejectPilot, when it leaves the truck.
  if (Object* pilot = Player())
    pilot->setActive(false);
  isTilt = progress().settings().isTilt;
  // Read after the armour upgrade, so that restoreHealth goes back to the upgraded maximum and not
  // to the start value.
  maxHp = HealthModule.MaxValue;

  // A ghost is only a picture: it takes no input, makes no sound, and no search for the player's truck may find it.
  driven_ = !isGhost();
  if (driven_)
    UpdateLables();
  else
    object().tag = tags::kUntagged;
}

// Only the suspension and the engine are tied to bodies, and they run on start values, so upgrades
// do not change how a truck on show stands. Without addWheelRecords, Wheels stays empty.
void Car2DController::InitForDisplay(int truck) {
  CarSettings(truck);
  SuspensionModule.Init(body(), WheelsRigitbodies());
  EngineModule.Init(WheelsRigitbodies(), &object());
  EngineModule.Break(true);
}

// Needs the maxHp that Init stored, so it can only follow a full Init.
void Car2DController::restoreHealth() {
  // The parts report their contacts already, so `Init` makes no record for them.
  initHealth();
  // Drops the records of the first life and leaves one full record at index 0. With a maxHp of
  // 150, both of its members are 150.
  HealthModule.ElementHealth.assign(1, Car2DHealthModuleBase::ElementInfo{maxHp, maxHp});
  HealthModule.Value = HealthModule.MaxValue = maxHp;
  HealthModule.IncreaseHealth(100);
  // The one record left is the body's, so the nose would keep the dents of the first life.
  skin().body().CheckBodyDetail(100.0f);
}

// Overwrites the module values outright, so a call after UpdateCarSettings would undo the upgrades
// held in the same fields.
void Car2DController::CarSettings(int truck) {
  const auto start = Config::carStartValues(truck);
  // Both come from the same number, so the truck starts with full health.
  HealthModule.Value = HealthModule.MaxValue = start._health.BaseValue;
  EngineModule.MaxSpeed = start._engine.MaxSpeed;
  EngineModule.Torque = start._engine.Torque;
  RamDamageBase = start.ramDefaultDamage;

  const auto& suspension = start._suspansion;
  SuspensionModule.BodyMass = suspension.BodyMass;
  SuspensionModule.WheelMass = suspension.WheelMass;
  SuspensionModule.SpringMass = suspension.SpringMass;
  SuspensionModule.Distance = suspension.Distance;
  SuspensionModule.Frequency = suspension.Frequency;
  SuspensionModule.Damping = suspension.Damping;
  SuspensionModule.WheelsFriction = suspension.WheelsFriction;
  SuspensionModule.RotationAcceleration = suspension.RotationAcceleration;

  TurboModule.Power = start._turbo.Power;
  TurboModule.Angle = start._turbo.Angle;
  TurboModule.barrel.MaxValue = start._turbo.MaxValue;
  TurboModule.barrel.Value = start._turbo.Value;
  TurboModule.barrel.UsageValue = start._turbo.UsageValue;
  TurboModule.barrel.RestoreTime = start._turbo.RestoreTime;

  const auto& launcher = start._rockets;
  WeaponModule.barrel.MaxValue = launcher.MaxValue;
  WeaponModule.barrel.Value = launcher.Value;
  WeaponModule.StartPower = launcher.StartPower;
  WeaponModule.PauseTime = launcher.PauseTime;
  // The sprite, number and damage of the rocket may be replaced by a weapon upgrade; its flight
  // values and the launcher's pause stay as set here.
  WeaponModule.FlyTime = launcher._Rocket.FlyTime;
  WeaponModule.AngularSpeed = launcher._Rocket.AngularSpeed;
  WeaponModule.Speed = launcher._Rocket.Speed;
  WeaponModule.RocketNum = launcher._Rocket.number;
  WeaponModule.SpriteName = launcher._Rocket.spriteName;
  WeaponModule.dmg = launcher._Rocket.dmg;
}

// Level 0 in a line skips that line and leaves what CarSettings wrote. The entries point into the
// local steps, so their values have to be used before this returns.
void Car2DController::UpdateCarSettings() {
  const auto steps = Config::carSettings(progress().game().activeCar);
  const auto& upgrades = progress().Car();
  if (const float* health = entryFor(steps.Health, upgrades.armorActLev))
    HealthModule.UpdateModuleValue(*health);
  if (const float* friction = entryFor(steps.Wheels, upgrades.activeWheel))
    SuspensionModule.SetFrictionCoeficient(*friction, Car2DSuspensionModuleBase::kWheelBounciness);
  if (const float* fuel = entryFor(steps.Turbo, upgrades.nitroActLev))
    TurboModule.UpdateModuleValue(*fuel);
  if (const float* speed = entryFor(steps.Engine, upgrades.engineActLev))
    EngineModule.UpdateModuleValue(*speed);
  if (const float* frequency = entryFor(steps.Suspansion, upgrades.activeAbsorber)) {
    // Set before UpdateSettings, which is to work with the new frequency.
    SuspensionModule.MaxFriquency = *frequency;
    SuspensionModule.UpdateSettings();
  }
  // Ram parts add up instead of replacing each other: with steps of 0.1, 0.2 and 0.3 and the first
  // and third fitted, the coefficient grows by 0.4. A second call would add the same parts again.
  for (std::size_t slot = 0; slot < std::min(upgrades.ramSkiner.size(), steps.Ram.size()); ++slot)
    if (upgrades.ramSkiner[slot] > 0)
      RamDamageCoef += steps.Ram[slot];
  if (const auto* rocket = entryFor(steps.Rockets, upgrades.activeWeapon)) {
    WeaponModule.SpriteName = rocket->spriteName;
    WeaponModule.RocketNum = rocket->number;
    WeaponModule.dmg = rocket->dmg;
    WeaponModule.UpdateModuleValues();
  }
}

// The record's name joins pack, level and truck, so a run is kept apart from runs with another
// truck on the same level.
void Car2DController::initGhost() {
  const auto& levels = progress().levels();
  const auto& upgrades = progress().Car();
  GhostModule.Init(
      WheelsTransforms(), object(),
      Car2DGhostModuleBase::recordName(levels.active_pack, levels.active_level, progress().game().activeCar),
      upgrades.engineActLev, upgrades.nitroActLev, upgrades.armorActLev, upgrades.activeWheel, upgrades.activeAbsorber,
      upgrades.ramSkiner, upgrades.activeDecal, upgrades.activeColor);
}

void Car2DController::initHealth() {
  // The skin is looked up at each call, so the callback holds only the controller, which must
  // still exist when a part is hit.
  HealthModule.Init([this](int part, float percent) { skin().body().CheckBodyDetail(part, percent); }, BodyObjects(),
                    kLastPartIndex);
}

void Car2DController::initSkin() {
  const int truck = progress().game().activeCar;
  if (isGhost() || isFullyBuiltTruck(truck))
    return;
  const auto& upgrades = progress().Car();
  // Only truck 0 with the non-sprite skin is painted here; the others are dressed with their
  // upgrades but without a colour.
  skin().dress(upgrades, truck == 0 && !UseSprite ? upgrades.activeColor : skin::kNoColor);
}

void Car2DController::addSmoke() {
  // A particle that is already set is kept, so calling this again adds no second smoke.
  Object* smoke = particle ? nullptr : spawn("smoke_03", &object());
  if (!smoke)
    return;
  smoke->setLocalPosition(kSmokePoint);
  particle = smoke->get<Particles>();
  particle->sortingLayer = SortingLayer::Particles;
}

// The name is the only mark of a ghost, so it must be set before Init runs.
bool Car2DController::isGhost() const { return object().name == "Ghost"; }

// The first call adds the component. UseSprite must be settled by then, or a later change would
// put the other kind of skin beside it.
PlayerSkin& Car2DController::skin() {
  if (UseSprite)
    return SkinerModuleS();
  return SkinerModule();
}

NEWCar2DSkinerModule& Car2DController::SkinerModule() { return object().getOrAdd<NEWCar2DSkinerModule>(); }

NEWCar2DSkinerModuleSprite& Car2DController::SkinerModuleS() { return object().getOrAdd<NEWCar2DSkinerModuleSprite>(); }

SpriteRenderer* Car2DController::bodySprite() { return skin().body().BodySprites; }

} // namespace rivet
