#include "playtest/race/Driver.h"

#include "engine/core/Scenes.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/terrain/Terrain.h"
#include "playtest/Session.h"
#include "race/RaceManager.h"
#include "vehicle/Car2DController.h"

namespace rivet::playtest {
namespace {

/// Of the body over the ground, and half the wheelbase.
constexpr float kRideHeight = 2.2f;
constexpr float kHalfWheelbase = 1.8f;
/// Left over after a flip, to settle the truck in.
constexpr float kFlipMargin = 0.12f;
constexpr float kTolerance = 6;
/// The last of a flip is turned like any other correction.
constexpr float kFlipEnd = 90;

/// Turbo is spent on the run-up to a jump, saved for it from farther off, and otherwise spent when plentiful.
constexpr float kRunUp = 24;
constexpr float kSavingDistance = 110;
constexpr float kPlenty = 0.5f;
constexpr float kCrawl = 6;
/// Seconds. A longer flight gets no turbo, which would only carry the truck past its landing.
constexpr float kHop = 0.45f;
constexpr float kRocketRange = 32;

struct Landing {
  float seconds;
  float slope;
};

float slopeAt(const GroundLine& ground, float x) {
  constexpr float kSteepest = 45;
  return std::clamp(ground.angleBetween(x - kHalfWheelbase, x + kHalfWheelbase), -kSteepest, kSteepest);
}

Landing foreseeLanding(Vec2 position, Vec2 velocity, const GroundLine& ground) {
  float seconds = 0;
  for (; position.y - kRideHeight > ground.heightAt(position.x); seconds += kFrameSeconds) {
    velocity += physicsRules().gravity * kFrameSeconds;
    position += velocity * kFrameSeconds;
  }
  return {seconds, slopeAt(ground, position.x)};
}

/// How far ahead the ground first falls away like a cliff, if it does within `reach`.
std::optional<float> distanceToDrop(const GroundLine& ground, float x, float reach) {
  for (float ahead = 0; ahead < reach; ++ahead)
    if (ground.heightAt(x + ahead) - ground.heightAt(x + ahead + 3) > 2.3f)
      return ahead;
  return std::nullopt;
}

bool onGround(const Car2DController& truck) { return std::ranges::any_of(truck.Wheels, &Truck::Wheel::onGround); }

} // namespace

Skill skillNamed(std::string_view name) {
  if (name != "skilled" && name != "idle")
    throw Failure("a driver is skilled or idle");
  return name == "idle" ? Skill::Idle : Skill::Skilled;
}

void Driver::act() {
  const RaceManager* race = RaceManager::instance();
  if (skill_ == Skill::Idle || !race || !race->isStarted || !race->car->live() || world().time.scale == 0)
    return letGo();
  if (!terrain_)
    terrain_ = findComponent<Terrain>();
  const GroundLine& ground = terrain_->line;
  steer(*race->carController, ground);
  useTurbo(*race->carController, ground);
  useRockets(*race->carController);
}

void Driver::letGo() {
  for (const auto& [key, down] : held_)
    hold(key, false);
  flipLeft_ = 0;
}

void Driver::hold(Key key, bool down) {
  if (std::exchange(held_[key], down) != down)
    input().post(KeyEvent{key, down});
}

void Driver::steer(Car2DController& truck, const GroundLine& ground) {
  const float angle = truck.object().angle();
  const float turned = signedAngle(angle - std::exchange(lastAngle_, angle));
  const Landing landing = foreseeLanding(truck.object().position(), truck.currentVelocity, ground);
  const float error = signedAngle(landing.slope - angle);

  if (flipLeft_ != 0) {
    flipLeft_ -= turned;
    if (std::abs(flipLeft_) < kFlipEnd || onGround(truck))
      flipLeft_ = 0;
  } else if (!onGround(truck)) {
    // Forwards first, which earns more turbo.
    const float reach = (landing.seconds - kFlipMargin) * truck.SuspensionModule.RotationAcceleration;
    flipLeft_ = 360 - error < reach ? error - 360 : 360 + error < reach ? error + 360 : 0;
  }
  const float turn = flipLeft_ != 0 ? flipLeft_ : error;
  hold(Key::Left, turn > kTolerance);
  hold(Key::Right, turn < -kTolerance);
}

void Driver::useTurbo(Car2DController& truck, const GroundLine& ground) {
  const float x = truck.object().position().x;
  const auto& store = truck.TurboModule.barrel;
  const std::optional<float> jump = distanceToDrop(ground, x, kSavingDistance);
  const bool spare = held_[Key::LeftShift] || store.Value > kPlenty * store.MaxValue;
  const bool wanted = truck.currentVelocity.x < kCrawl ? spare : jump ? *jump < kRunUp : spare;
  const bool straight = flipLeft_ == 0 && std::abs(signedAngle(truck.object().angle())) < 40;
  const bool flying = foreseeLanding(truck.object().position(), truck.currentVelocity, ground).seconds > kHop;
  hold(Key::LeftShift, wanted && straight && !flying && store.Value >= 1);
}

void Driver::useRockets(Car2DController& truck) {
  const Object* target = truck.WeaponModule.Target();
  const float lead = target ? target->position().x - truck.object().position().x : -1;
  hold(Key::Space, !held_[Key::Space] && truck.WeaponModule.barrel.Value >= 1 && lead > 0 && lead < kRocketRange);
}

} // namespace rivet::playtest
