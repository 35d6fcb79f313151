#include "race/AIMove.h"

#include "app/Layers.h"
#include "engine/core/Scenes.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/Camera.h"
#include "race/RaceManager.h"
#include "vehicle/Car2DAIController.h"
#include "vehicle/Car2DController.h"

namespace rivet {
namespace {

/// In half view widths.
constexpr float kShowReach = 2.5f;
/// Half a truck's length, and what it and the camera may make up on each other in a few frames.
constexpr float kClearance = 6;
/// How far inside the show distance a hidden opponent may slide up from behind.
constexpr float kShowMargin = 1;
/// A shown opponent is hidden only this much farther away.
constexpr float kHideMargin = 10;
/// The search for ground begins this far under the wheels.
constexpr float kProbeOffset = 10;
constexpr float kProbeLength = 1000;
/// Degrees. Anything steeper is the side of a cliff.
constexpr float kSteepestFooting = 55;
constexpr float kDropHeight = 3.75f;
/// For each unit of mass.
constexpr float kCatchUpPush = 3000;
/// Units a second for each degree a second of the engine's top speed, and how much faster it is when behind.
constexpr float kSlideRate = 0.007f;
constexpr float kCatchUpRate = 5;

std::optional<RayHit> groundUnder(const Object& wheel) {
  // An axe or a hanging block is nothing to land on.
  const LayerMask footing = ~LayerMask{layers::kDefault, layers::kTrap};
  return castRay(wheel.position() - Vec2{0, kProbeOffset}, {0, -1}, kProbeLength, footing);
}

void park(Object& truck, float x) {
  truck.setPosition({x, AIMove::kParkingHeight});
  truck.setAngle(0);
}

} // namespace

AIMove::AiVisibility::AiVisibility(Car2DAIController& opponent)
    : transform(opponent.object()), ai(opponent), wheels(opponent.WheelsTransforms()) {
  if (wheels.at(0)->position().x > wheels.at(1)->position().x)
    std::ranges::reverse(wheels);
  opponent.SetEnabled(false);
  transform->setActive(false);
}

bool AIMove::isAmbush(std::string_view scene) { return scene.size() > 2 && scene[2] > '3' && scene[2] <= '9'; }

float AIMove::widestView(float aspect) const {
  // A narrow window has too little width to hide an opponent beyond its edge at the first size; there the view keeps
  // that size and the reach grows instead (`reach`), so that the cap never falls below it, let alone below zero.
  return std::max(firstCameraSize_, firstCameraSize_ * kShowReach - kClearance / aspect);
}

float AIMove::farthestShown() const { return distance() + kHideMargin; }

std::vector<const Object*> AIMove::shown() const {
  std::vector<const Object*> found;
  for (const AiVisibility& opponent : aiCars)
    if (opponent.visible && opponent.transform && opponent.transform->live())
      found.push_back(opponent.transform.get());
  return found;
}

float AIMove::reach(float aspect) const { return widestView(aspect) * aspect + kClearance; }

void AIMove::onStart() {
  firstCameraSize_ = Handle(Camera::main())->size;
  start(waitForCar());
}

Routine AIMove::waitForCar() {
  while (!findWithTag(tags::kCarMain))
    co_await nextFrame();
  mainCar = Camera::main()->object();
  followerPosition = mainCar->position();
  isBonusLevel = isAmbush(scenes().mainName());
  for (Object* truck : findAllWithTag(tags::kCarEnemy))
    if (auto* opponent = truck->get<Car2DAIController>())
      aiCars.emplace_back(*opponent);

  raceMgr = RaceManager::instance();
  if (isBonusLevel)
    for (const AiVisibility& opponent : aiCars)
      raceMgr->lyingInWait.push_back(opponent.transform);
  Car2DController* player = raceMgr->carController;
  ExitTarget.add(player, [player](Object* target) { player->WeaponModule.RemoveTarget(target); });
  EnterTarget.add(player, [player](Object* target) { player->WeaponModule.AddTarget(target); });
  inited = true;
}

void AIMove::onUpdate() {
  if (!inited || world().time.scale == 0)
    return;
  if (mainCar) {
    followerPosition = mainCar->position();
    // The window may be resized, and an opponent must never be shown where the ground is not.
    // The camera may also widen beyond the cap for a moment, to show a rival far below the player.
    const Camera& camera = *mainCar->get<Camera>();
    distanceToActivate = std::max(reach(camera.aspect()), camera.size * camera.aspect() + kClearance);
  }
  dropDead();
  for (AiVisibility& opponent : aiCars)
    showOrHide(opponent);

  if (!raceIsStarted && raceMgr->isStarted)
    releaseAtStart();
  for (const AiVisibility& opponent : aiCars) {
    const bool lyingInWait = isBonusLevel && !opponent.actived && -lead(opponent) <= distance() + kHideMargin;
    if (raceIsStarted && !opponent.visible && !lyingInWait)
      InvisibleMove(opponent);
  }
}

void AIMove::dropDead() {
  const auto dead = [](const AiVisibility& opponent) { return !opponent.ai || !opponent.ai->enabled(); };
  for (AiVisibility& opponent : aiCars)
    if (opponent.ai && dead(opponent))
      OnInvisible(opponent);
  std::erase_if(aiCars, dead);
}

void AIMove::showOrHide(AiVisibility& opponent) {
  const bool due =
      isBonusLevel && !opponent.actived ? -lead(opponent) > distance() : std::abs(lead(opponent)) < distance();
  if (due && !opponent.visible)
    OnVisible(opponent);
  else if (!due && opponent.visible && std::abs(lead(opponent)) > distance() + kHideMargin)
    OnInvisible(opponent);
}

void AIMove::releaseAtStart() {
  raceIsStarted = true;
  for (const AiVisibility& opponent : aiCars)
    if (opponent.visible) {
      opponent.ai->SetEnabled(true);
      opponent.ai->EngineModule.Break(false, opponent.transform);
    }
}

void AIMove::OnVisible(AiVisibility& opponent) {
  Object& truck = *opponent.transform;
  truck.setAngle(0);
  const std::optional<RayHit> rear = groundUnder(*opponent.wheels[0]);
  const std::optional<RayHit> front = groundUnder(*opponent.wheels[1]);
  if (!rear || !front)
    return;
  const float slope = angleOf(front->point - rear->point);
  if (std::abs(slope) > kSteepestFooting)
    return;

  opponent.visible = opponent.actived = true;
  std::erase_if(raceMgr->lyingInWait, [&truck](const Handle<Object>& entry) { return entry.get() == &truck; });
  truck.setAngle(slope);
  truck.setPosition({truck.position().x, std::max(rear->point.y, front->point.y) + kDropHeight});
  opponent.ai->SetEnabled(raceIsStarted);
  opponent.ai->EngineModule.Break(!raceIsStarted, &truck);
  SetCarPhysics(opponent, true);
  truck.setActive(true);
  if (PhysicsBody& body = *truck.get<PhysicsBody>(); lead(opponent) < 0)
    body.addForce({body.mass() * kCatchUpPush, 0});
  EnterTarget(&truck);
}

void AIMove::OnInvisible(AiVisibility& opponent) {
  opponent.visible = false;
  SetCarPhysics(opponent, false);
  opponent.ai->SetEnabled(false);
  opponent.transform->setActive(false);
  park(*opponent.transform, opponent.transform->position().x);
  ExitTarget(opponent.transform);
}

void AIMove::InvisibleMove(const AiVisibility& opponent) const {
  const bool behind = mainCar && lead(opponent) < 0;
  const float speed = opponent.ai->EngineModule.MaxSpeed * kSlideRate * (behind ? kCatchUpRate : 1);
  const float from = opponent.transform->position().x;
  float x = from + speed * world().time.delta();
  // One that is due but finds no ground to stand on, over a pit, waits at the show distance rather than catch up
  // into the view; one ahead over ground too steep to stand on stays as far ahead rather than be overtaken into it.
  if (const float nearest = followerPosition.x - distance() + kShowMargin; behind && from <= nearest)
    x = std::min(x, nearest);
  if (const float farthest = followerPosition.x + distance() - kShowMargin; !behind && from <= farthest)
    x = std::max(x, farthest);
  park(*opponent.transform, x);
}

void AIMove::SetCarPhysics(const AiVisibility& opponent, bool enable) {
  opponent.transform->get<PhysicsBody>()->setKind(enable ? BodyKind::Dynamic : BodyKind::Kinematic);
}

} // namespace rivet
