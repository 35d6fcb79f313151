#include "playtest/race/Driver.h"

#include "app/Layers.h"
#include "engine/core/Scenes.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/terrain/Terrain.h"
#include "playtest/Session.h"
#include "race/RaceManager.h"
#include "vehicle/Car2DController.h"

namespace rivet::playtest {
namespace {

/// Seconds left over after a flip, to settle the truck in.
constexpr float kFlipMargin = 0.12f;
constexpr float kTolerance = 6;
/// The last of a flip is turned like any other correction.
constexpr float kFlipEnd = 90;
/// With its nose this high the turbo carries a truck that would fall short.
constexpr float kRescueAngle = 30;
constexpr float kSteepestBurn = 45;
/// Seconds. A longer flight gets no turbo, which would only carry the truck past its landing.
constexpr float kHop = 0.45f;

/// Turbo is spent on the run-up to a jump, saved for it from farther off, and otherwise spent when plentiful.
constexpr float kRunUp = 24;
constexpr float kSavingDistance = 110;
constexpr float kPlenty = 0.5f;
constexpr float kBrimming = 0.85f;
constexpr float kCrawl = 6;
/// Enough for any jump, and nearly all that the turbo can give.
constexpr float kJumpSpeed = 44;
constexpr float kFullSpeed = 50;
/// Opponents never fall far behind, so the race is decided here: turbo is saved up first, and then spent.
constexpr float kLastLap = 330;
constexpr float kSprint = 130;

/// An opponent in this box ahead of the truck can be rammed.
constexpr Vec2 kRamReach{20, 3.5f};
constexpr float kRocketRange = 24;
constexpr Vec2 kMuzzle{0, 3};

bool onGround(const Car2DController& truck) { return std::ranges::any_of(truck.Wheels, &Truck::Wheel::onGround); }

float distanceToFinish(const RaceManager& race) { return race.finish->position().x - race.car->position().x; }

bool canRam(const RaceManager& race) {
  return std::ranges::any_of(race.carTransforms, [&](const Handle<Object>& other) {
    const Vec2 offset = other->position() - race.car->position();
    return other->tag == tags::kCarEnemy && other->live() && offset.x > 0 && offset.x < kRamReach.x &&
           std::abs(offset.y) < kRamReach.y;
  });
}

bool hasClearShot(const Object& from, const Object& target) {
  const Vec2 line = target.position() - from.position() - kMuzzle;
  return glm::length(line) < kRocketRange && !castRay(from.position() + kMuzzle, glm::normalize(line),
                                                      glm::length(line), {layers::kGround, layers::kDefault});
}

} // namespace

Skill skillNamed(std::string_view name) {
  constexpr std::pair<std::string_view, Skill> kNames[] = {
      {"skilled", Skill::Skilled}, {"idle", Skill::Idle}, {"fire", Skill::Fire}, {"mash", Skill::Mash}};
  for (const auto& [known, skill] : kNames)
    if (name == known)
      return skill;
  throw Failure("a driver is skilled, idle, fire or mash");
}

bool leans(Skill skill) { return skill == Skill::Skilled; }

void Driver::act() {
  const RaceManager* race = RaceManager::instance();
  if (skill_ == Skill::Idle || !race || !race->isStarted || !race->car->live() || world().time.scale == 0)
    return letGo();
  if (skill_ == Skill::Fire || skill_ == Skill::Mash) {
    hold(Key::LeftShift, skill_ == Skill::Mash);
    return fireAtWill(*race);
  }
  if (!terrain_)
    terrain_ = findComponent<Terrain>();
  Car2DController& truck = *race->carController;
  const Lookout lookout(terrain_->line);
  const Lookout::Landing landing = lookout.foreseeLanding(truck.object().position(), truck.currentVelocity);
  const Tactic tactic = tacticFor(*race);

  steer(truck, landing);
  const bool straight = flipLeft_ == 0 && std::abs(signedAngle(truck.object().angle())) < kSteepestBurn;
  const bool burn = landing.inHole || (landing.seconds < kHop && wantsTurbo(*race, lookout, tactic));
  hold(Key::LeftShift, burn && straight && truck.TurboModule.barrel.Value >= 1);
  hold(Key::Space, !held_[Key::Space] && wantsRocket(*race, tactic));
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

Driver::Tactic Driver::tacticFor(const RaceManager& race) const {
  using enum SerializableClasses::LevelData::Mission;
  const auto until = [&](int count, Tactic tactic) {
    return float(count) < race.levelData.target ? tactic : Tactic::Win;
  };
  switch (aim_ == Aim::Mission ? race.levelData.mission : Place) {
  case Kills:
  case KillBoss:
    return until(race.enemiesKilled, Tactic::Shoot);
  case Ram:
    return until(race.enemiesRammed, Tactic::Ram);
  case Time:
    return Tactic::Hurry;
  default:
    // Flips earn turbo anyway, the coins mark the fast line, and the obstacles fall to whoever comes first.
    return Tactic::Win;
  }
}

void Driver::steer(Car2DController& truck, const Lookout::Landing& landing) {
  const float angle = truck.object().angle();
  const float turned = signedAngle(angle - std::exchange(lastAngle_, angle));
  const bool rescue = landing.inHole && !onGround(truck);
  const float error = signedAngle((rescue ? kRescueAngle : landing.slope) - angle);

  if (flipLeft_ != 0) {
    flipLeft_ -= turned;
    if (std::abs(flipLeft_) < kFlipEnd || onGround(truck))
      flipLeft_ = 0;
  } else if (!onGround(truck) && !rescue) {
    // Forwards first, which earns more turbo.
    const float reach = (landing.seconds - kFlipMargin) * truck.SuspensionModule.RotationAcceleration;
    flipLeft_ = 360 - error < reach ? error - 360 : 360 + error < reach ? error + 360 : 0;
  }
  const float turn = flipLeft_ != 0 ? flipLeft_ : error;
  hold(Key::Left, turn > kTolerance);
  hold(Key::Right, turn < -kTolerance);
}

bool Driver::wantsTurbo(const RaceManager& race, const Lookout& lookout, Tactic tactic) {
  const Car2DController& truck = *race.carController;
  const float x = race.car->position().x;
  const float speed = truck.currentVelocity.x;
  const float store = truck.TurboModule.barrel.Value / truck.TurboModule.barrel.MaxValue;
  const float toFinish = distanceToFinish(race);

  if (speed > kFullSpeed)
    return false;
  if (speed < kCrawl && race.timeElapsed > 1)
    return true;
  if (const std::optional hole = lookout.distanceToHole(x, std::min(kSavingDistance, toFinish)))
    if (*hole < kRunUp || store < kPlenty)
      return *hole < kRunUp && speed < kJumpSpeed;

  const bool jumping = lookout.distanceToDrop(x, kRunUp).has_value();
  switch (tactic) {
  case Tactic::Shoot:
  case Tactic::Ram:
    // Getting ahead would only put the prey behind the ram.
    return canRam(race) || (race.position > 1 && !jumping && store > kPlenty);
  case Tactic::Win:
    if (toFinish < kLastLap)
      return toFinish < kSprint || store > kBrimming || (store > kPlenty && (jumping || race.position > 1));
    [[fallthrough]];
  case Tactic::Hurry:
    return jumping || toFinish < kSprint || store > kPlenty ||
           (tactic == Tactic::Hurry && !lookout.distanceToDrop(x, kSavingDistance));
  }
  return false;
}

void Driver::fireAtWill(const RaceManager& race) {
  auto& launcher = race.carController->WeaponModule;
  hold(Key::Space, !held_[Key::Space] && launcher.barrel.Value >= 1 && launcher.Target());
}

bool Driver::wantsRocket(const RaceManager& race, Tactic tactic) const {
  auto& launcher = race.carController->WeaponModule;
  Object* target = launcher.Target();
  if (launcher.barrel.Value < 1 || !target || !hasClearShot(*race.car, *target))
    return false;
  // The last blow is left to the ram.
  return tactic != Tactic::Ram || !target->get<Truck>()->HealthModule.wouldDieOf(launcher.dmg * launcher.RocketNum);
}

} // namespace rivet::playtest
