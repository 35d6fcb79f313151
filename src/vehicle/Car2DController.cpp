#include "vehicle/Car2DController.h"

#include "app/Audio.h"
#include "app/GameManager.h"
#include "app/ProgressManager.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/Particles.h"
#include "race/RaceManager.h"
#include "race_ui/LablesControll.h"
#include "services/cloud/GameCenterWrapper.h"
#include "vehicle/Car2DAIController.h"
#include "vehicle/Upgrades.h"
#include "vehicle/skin/PlayerSkin.h"

namespace rivet {
namespace {

constexpr float kLeastTorque = 200;
constexpr float kTiltDeadZone = 0.15f;
/// Half of gravity's pull gives the full rate of turn.
constexpr float kTiltGain = -2;
constexpr int kSparksPerPoint = 3;
constexpr float kSmokingHealth = 0.3f;
constexpr float kSmokeHastePerSpeed = 0.135f;
/// The speed at which a ram without parts does its base damage.
constexpr float kRamSpeedUnit = 10;
/// The share of the body's momentum that a ram hands on. It knocks the opponent clear, to be hit again, where it would
/// otherwise be pushed along unharmed.
constexpr Vec2 kRamShove{0.45f, 0.4f};
constexpr Vec2 kPilotForce{0, 1000};

void countRamKill() {
  const int kills = ++progress().game().statistics.killsByRam;
  GameCenterWrapper::AchievementUpdate(GameCenterWrapper::AchievementType::ROAD_ROLLER, kills);
  GameCenterWrapper::AchievementUpdate(GameCenterWrapper::AchievementType::BULLDOZER, kills);
  if (RaceManager* race = RaceManager::instance())
    ++race->enemiesRammed;
}

} // namespace

void Car2DController::Car2DTurboModule::UsePowerImmediately() {
  Car2DPowerModuleBase::UsePowerImmediately();
  showFlame(*TurboTransform, progress().game().activeCar == kDragonTruck && !progress().levels().isTurnire);
}

void Car2DController::Turbo(bool Use) {
  TurboModule.UsePower(Use);
  if (GameManager::instance().currentState != GameManager::gameState::Race)
    return;
  if (Use && TurboModule.barrel.Value > 0)
    Audio::Play("car_nitro");
  else
    Audio::Stop("car_nitro");
}

void Car2DController::UpdateLables() {
  LablesControll* gauges = LablesControll::instance();
  if (!gauges || !driven_)
    return;
  gauges->ChangeHealthLable(inverseLerp(0, HealthModule.MaxValue, HealthModule.Value));
  gauges->ChangeHTurboLable(inverseLerp(0, TurboModule.barrel.MaxValue, TurboModule.barrel.Value));
  gauges->ChangeRocketsLable(WeaponModule.barrel.Value);
}

void Car2DController::onRamCollide(const Contact& c) {
  Audio::Play("crash_car3");
  if (RamDamageBase == 0)
    RamDamageBase = 1;
  auto* opponent = c.otherObject.findInParents<Car2DAIController>();
  if (!opponent)
    return;
  const float damage = RamDamageCoef * body().speed() * RamDamageBase / kRamSpeedUnit;
  // Counted first, since the race looks at its mission as soon as the opponent dies.
  if (opponent->HealthModule.wouldDieOf(damage))
    countRamKill();
  // Only a ram that closes on the part it meets lifts it. An opponent that the last knock lifted against the ram's edge
  // moves with the ram or away from it, since its speed cap takes back the knock's forward part and leaves the lift:
  // lifted again at each such touch, it would rise faster every frame until it left the world.
  const Vec2 ahead = object().pose().right;
  const Vec2 knock = rotated(kRamShove, ahead) * body().mass() * body().speed();
  opponent->shove(glm::dot(c.relativeVelocity, ahead) < 0 ? knock : ahead * glm::dot(knock, ahead));
  opponent->ChangeHealth(-damage);
}

void Car2DController::OnFlip(int dir) {
  if (RaceManager* race = RaceManager::instance(); race && dir != 0)
    race->OnFlipAdd(dir);
}

void Car2DController::onUpdate() {
  if (!driven_ || world().time.delta() == 0)
    return;
  EngineModule.Torque = std::max(EngineModule.Torque, kLeastTorque);
  UpdateLables();

  steer();
  if (const float pedal = input().vertical(); std::abs(pedal) > 0.5f)
    Accelerate(glm::sign(pedal));
  keepTurboUnderLeap();
  workTurbo();
  if (input().pressed(Key::Space))
    Fire();
  if (!UseKeyBoard)
    Accelerate(1);

  updateWheels();
  for (const Wheel& wheel : Wheels) {
    skin().blurWheel(wheel.WheelSprite(), wheel.WheelSpeedType);
    const bool gripping = wheel.material->friction > wheel.MaxFriction / 2;
    playEngineSound(!wheel.onGround() ? EngineSound::Airborne
                    : gripping        ? EngineSound::Cruising
                                      : EngineSound::Pulling);
  }
  limitSpeed();
}

void Car2DController::onContactBegin(const Contact& contact) {
  if (driven_ && throwSparks(contact, kSparksPerPoint))
    Audio::Play("car_damage");
}

void Car2DController::steer() {
  const float keys = input().horizontal();
  if (std::exchange(once, keys != 0) || keys != 0)
    rotationUse = keys;
  if (!isTilt)
    Rotate(-glm::sign(rotationUse));
  else if (const float tilt = input().tilt(); std::abs(tilt) > kTiltDeadZone)
    Rotate(std::clamp(tilt * kTiltGain, -1.0f, 1.0f));
}

void Car2DController::keepTurboUnderLeap() {
  // Riding on a rival is in the air, so that a truck that rams up over one is kept down too.
  const bool grounded = std::any_of(Wheels.begin(), Wheels.end(), [](const Wheel& wheel) { return wheel.onGround(); });
  if (grounded || !leapTop_)
    leapTop_ = Thruster::leapTop(object().position().y);
  if (grounded)
    TurboModule.ceiling.reset();
  else
    TurboModule.ceiling = leapTop_;
}

void Car2DController::workTurbo() {
  // Compared with what it last saw, so that a key let go under a pause does not leave the turbo burning.
  if (const bool held = input().held(Key::LeftShift); std::exchange(turboKeyHeld_, held) != held)
    turboUse = held;
  if (turboUse || TurboModule.isUsed)
    Turbo(turboUse);
}

void Car2DController::playEngineSound(EngineSound kind) {
  const GameManager::gameState state = GameManager::instance().currentState;
  if (state != GameManager::gameState::Race && state != GameManager::gameState::StartCounting)
    return;
  if (const RaceManager* race = RaceManager::instance(); race && race->isFinished) {
    if (std::exchange(Finished, true))
      return;
    for (const char* sound : {"rev", "loop_short", "loop_long"})
      Audio::Stop(sound);
    Audio::Play("car_gas");
    return;
  }
  const EngineSound before = std::exchange(playedSound, kind);
  if (kind == EngineSound::Cruising)
    Audio::Play("loop_long");
  else if (kind == EngineSound::Pulling && before != kind)
    Audio::Play("rev");
  else
    Audio::Play("loop_short");
}

void Car2DController::CheckSmoke() {
  if (!particle)
    return;
  if (isSmoking)
    particle->playbackSpeed = 1 + body().speed() * kSmokeHastePerSpeed;
  isSmoking = HealthModule.Value <= kSmokingHealth * HealthModule.MaxValue;
  particle->object().setActive(isSmoking);
}

void Car2DController::Death() {
  showExplosion();
  Audio::PlayAsync("car_explosion");
  Audio::PlayAsync("game_catapult");
  Audio::PlayAsync(pilotCry());
  // A hidden truck sees no input, and the gauges would stay as they last were.
  Turbo(false);
  UpdateLables();
  if (const RaceManager* race = RaceManager::instance(); race && race->TakeRevive) {
    throwWheels();
    // The whole body lands as a wreck, also a part that is still on.
    for (int part = 0; part < skin::kBodyParts; ++part)
      if (skin().body().partSprite(part))
        skin().body().CheckBodyDetail(part, 0);
    ejectPilot(kPilotForce);
    SetEnabled(false);
    setEnabled(false);
  }
  object().setActive(false);
}

} // namespace rivet
