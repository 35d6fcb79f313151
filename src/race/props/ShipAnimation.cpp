/*
 * Runs two scripted scenes around the player's truck. With isStart set, enabling the ship starts
 * waitForStart, which hides the truck, plays the arrival and hands the truck back. Without it, a
 * truck part entering the trigger starts waitForFinish, which ties the truck to the ship and then
 * hides it. The flags dropped_ and isFinished keep a completed scene from starting again.
 */
#include "race/props/ShipAnimation.h"

#include "app/Audio.h"
#include "app/GameManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Scenes.h"
#include "engine/physics/PhysicsBody.h"
#include "race/RaceManager.h"
#include "vehicle/Car2DAIController.h"
#include "vehicle/Car2DController.h"

namespace rivet {
namespace {

constexpr float kLandingSeconds = 0.5f;
constexpr float kLiftSeconds = 0.15f;

} // namespace

ClipPlayer& ShipAnimation::Anim() {
  if (!_anim)
    _anim = object().findInChildren<ClipPlayer>();
  return *_anim;
}

// Not on its start, since the race's set-up switches every prop off and on again, which ends its routines.
void ShipAnimation::onEnable() {
  if (isStart && !dropped_)
    start(waitForStart());
}

void ShipAnimation::onTruckEnter() {
  if (!isStart && !isFinished)
    start(waitForFinish());
}

Routine ShipAnimation::waitForStart() {
  do
    co_await nextStep();
  while (!(car = Car2DController::racing()));
  car->object().setActive(false);
  while (GameManager::instance().currentState != GameManager::gameState::StartCounting)
    co_await nextStep();

  Anim().play("ShipAnim");
  Audio::Play("plane_out");
  // The wait is split so that the second sound comes half a second before the clip ends: a 3
  // second clip waits 2.5, then 0.5.
  co_await waitSeconds(Anim().length("ShipAnim") - kLandingSeconds);
  Audio::Play("plane_in");
  co_await waitSeconds(kLandingSeconds);

  dropped_ = true;
  car->object().setActive(true);
  car->Init();
  if (RaceManager& race = *RaceManager::instance(); std::exchange(race.addRoketVideoForNEmesis, false))
    race.giveVideoRockets();
  Anim().play("leave");
}

Routine ShipAnimation::waitForFinish() {
  car = Car2DController::racing();
  car->object().setParent(spawnloc);
  for (PhysicsBody* body : car->BodyRegitBodyes()) {
    // A kinematic body ignores forces but keeps its velocity, so without the reset below the truck
    // would drift away from the ship.
    body->setKind(BodyKind::Kinematic);
    body->setVelocity({});
  }
  Anim().play("finish");
  Audio::Play("plane_out");
  for (Car2DAIController* opponent : findComponents<Car2DAIController>())
    opponent->DeathEffect();
  isFinished = true;
  co_await waitSeconds(kLiftSeconds);
  car->object().setActive(false);
}

} // namespace rivet
