/*
 * Runs an opponent truck from set-up to explosion. `Init` joins the modules and subscribes to the
 * health events, and `Difficuld` then adds the level's steps. Each frame moves the health bar,
 * sets the top speed by the player's position and turns the wheels. Damage goes through the health
 * module, whose events shrink the bar or lead to `Death`.
 */
#include "vehicle/Car2DAIController.h"

#include "app/Audio.h"
#include "app/Layers.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/SpriteRenderer.h"
#include "race/RaceManager.h"
#include "vehicle/Car2DController.h"

namespace rivet {
namespace {

/// The step that every opponent takes before its level's own.
constexpr int kBaseDifficulty = 1;
constexpr int kLastPartIndex = 1;
constexpr float kHealthPerDifficulty = 3;
constexpr float kCatchUp = 1.15f;
constexpr int kSparksPerPoint = 10;
constexpr Vec2 kPilotForce{1000, 1000};

} // namespace

void Car2DAIController::Car2DTurboModule::UsePowerImmediately() {
  Car2DPowerModuleBase::UsePowerImmediately();
  // Without a mounting point the turbo still works, but shows no flame.
  if (!TurboTransform)
    return;
  const float angle = TurboTransform->angle();
  if (Object* flame = Pool::Scrap(turboScrap, scatteredFlamePoint(*TurboTransform), angle, 1, kFlameSeconds, false, 0))
    flame->setAngle(angle);
}

void Car2DAIController::Init() {
  SkinerModule.Init(0, 0, 0, 0, 0, {}, skin::kNoDecal, skin::kNoColor);
  SuspensionModule.InitAI(body(), WheelsRigitbodies(), kBaseDifficulty);
  EngineModule.InitAI(WheelsRigitbodies(), kBaseDifficulty);
  // Kept because `SpeedCalculate` overwrites `MaxSpeed` every frame and needs the plain value to
  // return to.
  basicSpeed = EngineModule.MaxSpeed;
  HealthModule.Init([this](int part, float percent) { SkinerModule.BodySkin.CheckBodyDetail(part, percent); },
                    BodyObjects(), kLastPartIndex);
  HealthModule.OnDieEvent.add(this, &Car2DAIController::Death);
  HealthModule.OnHealthChangeEvent.add(this, &Car2DAIController::ChangeLabelValue);
  Turbo.InitAI(BodyRegitBodyes(), kBaseDifficulty);
  WeaponModule.InitAI(object(), 0, Radius, CarMain(), skin::Rocket::SetSprite);
  Turbo.TurboTransform = FindTurbo();
  addWheelRecords();
  if (Object* pilot = Player())
    pilot->setActive(false);
}

void Car2DAIController::Difficuld(int Engine, int Susp, int Power) {
  EngineModule.ChangeDifficult(Engine);
  SuspensionModule.ChangeDifficult(Susp);
  Turbo.ChangeDifficult(Power);
  // Tougher engines also bring health: step 2 adds 6 to the maximum, step 0 nothing.
  HealthModule.UpdateModuleValue(HealthModule.MaxValue + kHealthPerDifficulty * float(Engine));
}

// The bar's height above the truck is measured once, on creation, from the body's visible area
// joined with the nose's. Without a body picture the default offset stays.
Object& Car2DAIController::HealthLabel() {
  if (!_healthLabel) {
    if (const SpriteRenderer* picture = bodySprite(); picture && picture->sprite) {
      Rect drawn = picture->sprite->visibleArea();
      if (const SpriteRenderer* nose = SkinerModule.BodySkin.FrontSprites; nose && nose->sprite)
        drawn = drawn.united(nose->sprite->visibleArea());
      yOffset = {0, drawn.size().y};
    }
    _healthLabel = spawn("AIHealthBar", &object());
  }
  return *_healthLabel;
}

// Null until `HealthLabel` has made the bar; asking for the fill does not create it.
Object* Car2DAIController::HealthLine() { return _healthLabel ? _healthLabel->children().front().get() : nullptr; }

// The player's truck is looked up just while the handle is empty, so a call made before it exists
// gives null and a later one can still find it.
Object* Car2DAIController::CarMain() {
  if (const Car2DController* truck = _carMain ? nullptr : Car2DController::racing())
    _carMain = truck->object();
  return _carMain;
}

void Car2DAIController::DeathEffect() {
  showExplosion();
  Audio::Play("game_catapult");
  Audio::Play(pilotCry());
  throwWheels();
  for (PhysicsBody* wheel : WheelsRigitbodies())
    changeLayer(wheel->object(), layers::kCar);
  ejectPilot(kPilotForce);
  SetEnabled(false);
  setEnabled(false);
  object().setActive(false);
}

void Car2DAIController::onUpdate() {
  if (world().time.delta() == 0)
    return;
  Object& bar = HealthLabel();
  // Position and angle are set anew each frame, so the bar stays above the truck and level while
  // the truck tilts.
  bar.setPosition(object().position() + yOffset);
  bar.setAngle(0);
  if (CarMain())
    SpeedCalculate();
  // Comes after `SpeedCalculate`, so that the cap chosen in this frame is already in place.
  limitSpeed();
}

void Car2DAIController::onContactBegin(const Contact& contact) { throwSparks(contact, kSparksPerPoint); }

void Car2DAIController::SpeedCalculate() {
  const bool behind = object().position().x < CarMain()->position().x;
  // An opponent to the left of the player may go 15% faster: 20 becomes 23. Starting from
  // `basicSpeed` keeps the bonus from compounding.
  EngineModule.MaxSpeed = behind ? basicSpeed * kCatchUp : basicSpeed;
  updateWheels();
  for (const Wheel& wheel : Wheels)
    SkinerModule.Render.ChangeDefoultSprite(wheel.WheelSprite(), wheel.WheelSpeedType);
}

void Car2DAIController::ChangeLabelValue() {
  // The fill's width is the share of health left, so 5 of 20 gives a scale of 0.25.
  if (Object* fill = HealthLine())
    fill->setLocalScale({inverseLerp(0, HealthModule.MaxValue, HealthModule.Value), 1});
}

void Car2DAIController::Death() {
  // The race hears of the death first, while the object is still active; `DeathEffect` switches it
  // off. A boss and a common opponent are counted by different calls, but `OnAIDie` follows for
  // both. Without a race the truck just blows up.
  if (RaceManager* race = RaceManager::instance()) {
    if (isBoss)
      race->OnBossKilled();
    else
      race->OnEnemyKill();
    race->OnAIDie(object());
  }
  DeathEffect();
}

} // namespace rivet
