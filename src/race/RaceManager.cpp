/*
 * Runs a race from the starting signal to the result. A routine waits for the game state to become
 * Race and StartRace then releases the truck; from there the base class ranks the field on each
 * update and calls back when the place changes or the line is crossed. Pickups, flips and kills
 * arrive through the On... methods, which keep the counters and raise events for the interface.
 * The finish and a final death meet in endRace, which counts the challenge, books the result and
 * at last stops game time. A first death only hides the truck and offers a revive, and show brings
 * it back.
 */
#include "race/RaceManager.h"

#include "app/Audio.h"
#include "app/GameManager.h"
#include "app/ProgressManager.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/terrain/Terrain.h"
#include "race/ObjectsActivator.h"
#include "race/camera/CarFollow.h"
#include "race/effects/Pool.h"
#include "race/props/BoostsPool.h"
#include "race/track/PitFloor.h"
#include "services/AnalyticsManager.h"
#include "services/cloud/GameCenterWrapper.h"
#include "services/social/FBManager.h"
#include "vehicle/Car2DController.h"
#include "vehicle/CarObserver.h"

namespace rivet {
namespace {

using Achievement = GameCenterWrapper::AchievementType;

/// From location 1 on. The last location has none.
constexpr Achievement kBossAchievements[] = {Achievement::STRONGMAN, Achievement::VALIANT, Achievement::UNSTOPPABLE,
                                             Achievement::DECUMAN, Achievement::JUGGERNAUT};
constexpr float kPickupVolume = 0.4f;
constexpr Vec2 kReviveOffset{10, 15};
/// Per cent of the store.
constexpr float kReviveTurbo = 50;
constexpr float kVideoRockets = 3;
constexpr float kSecondsToResult = 2;
// Counted from the moment the result is shown, not from the end of the race.
constexpr float kSecondsToStandstill = 1;

/// Ahead of and above the wreck: further on where it would drop into a pit, and higher where a cliff stands there.
Vec2 revivePoint(Vec2 wreck) {
  // Used twice: as the half width of ground looked at around the point, and as the height kept
  // above the highest ground found there. A wreck at (100, 2) gives (110, 17); if no pit moves it
  // and the ground between 106 and 114 rises to 20, the truck is put at a height of 24.
  constexpr float kTruckReach = 4;
  Vec2 point = wreck + kReviveOffset;
  point.x = PitFloor::firstSafeX(point.x, kTruckReach);
  if (const Terrain* terrain = findComponent<Terrain>()) {
    const float ground = terrain->line.boundsBetween(point.x - kTruckReach, point.x + kTruckReach).max.y;
    point.y = std::max(point.y, ground + kTruckReach);
  }
  return point;
}

} // namespace

// Until StartRace sets isStarted the base class neither counts time nor ranks, so the wait costs
// the player nothing.
Routine RaceManager::waitForStart() {
  while (GameManager::instance().currentState != GameManager::gameState::Race)
    co_await nextStep();
  StartRace();
}

void RaceManager::StartRace() {
  RaceManagerBase::StartRace();
  progress().game().loseBoss = false;
  // Takes off the brake that setUp put on. The ghost's recording and its playback begin in the
  // same call, so that both runs are timed from the same moment.
  carController->EngineModule.Break(false);
  carController->GhostModule.StartRecording();
  if (ghost) {
    ghost->setActive(true);
    ghostController->GhostModule.StartPlay();
  }
  carController->SetEnabled(true);
}

void RaceManager::OnPositionChanged() {
  OnMissionProgressUpdate();
  OnPositionProgressUpdate();
}

void RaceManager::AddBoost(BoostKind _type, float _cost, Object* _transform, bool ignor) {
  const auto announce = [this](std::string_view sound, Pool::Explosion flash) {
    Audio::PlayAsync(sound, kPickupVolume);
    if (car && flash != Pool::Explosion::none)
      Pool::Animate(flash, *car);
  };
  switch (_type) {
  case BoostKind::Coin:
    // OnCoinsAdd takes the new total, not the gain: with 7 coins held, a pickup worth 5 passes 12.
    // A fraction in the cost is cut off.
    OnCoinsAdd(coins + int(_cost));
    announce("bns_money", Pool::Explosion::none);
    break;
  case BoostKind::Health:
    carController->HealthModule.IncreaseHealth(_cost);
    announce("bns_health", Pool::Explosion::exp3);
    break;
  case BoostKind::Nitro:
    carController->TurboModule.Increase(_cost);
    announce("bns_nitro", Pool::Explosion::exp2);
    break;
  case BoostKind::Rocket:
    carController->WeaponModule.Increase(_cost, ignor);
    carController->UpdateLables();
    announce("bns_ammo", _transform ? Pool::Explosion::exp4 : Pool::Explosion::none);
    break;
  }
  if (!_transform)
    return;
  if (ObjectsActivator* activator = ObjectsActivator::activator())
    activator->DestroyedTransform(*_transform);
  _transform->setActive(false);
}

// There is no pickup object here, so AddBoost plays the sound without a flash and has nothing to
// take out of the level.
void RaceManager::giveVideoRockets() { AddBoost(BoostKind::Rocket, kVideoRockets, nullptr, true); }

void RaceManager::OnCoinsAdd(int count) {
  coins = count;
  // In a challenge the coins are still kept, because countForChallenge adds them up at the end,
  // but no event is raised for them.
  if (progress().settings().chalengesStart)
    return;
  UpdateCoinLAbelEvent(coins);
  OnMissionProgressUpdate();
}

void RaceManager::OnTimeAdd(float seconds) {
  totalTime += seconds;
  OnMissionProgressUpdate();
}

void RaceManager::OnFlipAdd(int dir) {
  ++flipsCount;
  // A direction of 0 counts as a back flip too.
  const int turbo = dir < 1 ? CarObserver::NitroForBackFlip : CarObserver::NitroForFrontFlip;
  // Past the line nothing takes the can, and it would be left hanging in the air.
  if (isStarted)
    BoostsPool::AddBoost(BoostKind::Nitro, float(turbo), true, car->position());
  OnMissionProgressUpdate();
  OnShowBonusMessage("Flip", AnimStyle::BonusMessageAnim);
  const int flipsDone = ++progress().game().statistics.flipsDone;
  GameCenterWrapper::AchievementUpdate(Achievement::FLIPPER, flipsDone);
  GameCenterWrapper::AchievementUpdate(Achievement::ACE, flipsDone);
}

void RaceManager::OnEnemyKill() {
  ++enemiesKilled;
  OnMissionProgressUpdate();
  OnShowBonusMessage("Kill", AnimStyle::BonusMessageAnim2);
  onEnemyKilledEvent();
  GameCenterWrapper::LeaderboardKillsSubmit(++progress().game().statistics.totalKills);
}

void RaceManager::OnBossKilled() {
  ++enemiesKilled;
  OnMissionProgressUpdate();
  OnShowBonusMessage(" Boss killed", AnimStyle::BonusMessageAnim2);
  // Location 1 gives index 0, the first achievement; location 6 gives 5, which is past the end of
  // the list. The cast turns a location below 1 into a huge index, which the same test rejects.
  if (const auto index = std::size_t(progress().levels().active_pack - 1); index < std::size(kBossAchievements))
    GameCenterWrapper::AchievementUpdate(kBossAchievements[index], 1);
}

// Without the entry the trucks behind it move up an index, and the next ranking reports the
// player's new place.
void RaceManager::OnAIDie(Object& t) { std::erase(carTransforms, &t); }

void RaceManager::ShowTutorial(TutorialType type_t) {
  if (onShowTutorial.empty())
    return;
  world().time.scale = 0;
  onShowTutorial(type_t);
}

void RaceManager::OnFinish() {
  RaceManagerBase::OnFinish();
  logInfo("Finish");
  if (CarFollow* follow = CarFollow::instance())
    follow->StopFollow();
  // Has to be set before endRace, because a cup challenge counts only a finished race.
  isFinished = true;
  progress().game().losePodryad = 0;
  carController->SetEnabled(false);
  endRace();
}

void RaceManager::OnDie() {
  if (ended_)
    return;
  if (TakeRevive) {
    isStartedRevive = false;
    // With its entry gone, the next ranking finds no place for the player and calls OnLose, which
    // stops the clock.
    std::erase(carTransforms, car.get());
    endRace();
    return;
  }
  car->setActive(false);
  // A truck that is wrecked as it crosses the line has finished, which this frame's ranking will find.
  if (car->position().x <= finish->position().x)
    display().offerRevive();
}

// The first death left ended_ unset and the truck's entry in the ranking, so the race simply goes
// on from here. The truck is moved and levelled while still hidden, and is switched on only at its
// new place.
Routine RaceManager::show() {
  co_await nextFrame();
  carController->turboUse = false;
  car->setPosition(revivePoint(car->position()));
  car->setAngle(0);
  car->setActive(true);
  if (CarFollow* camera = CarFollow::instance())
    camera->FrameDrop();
  carController->restoreHealth();
  carController->TurboModule.Increase(kReviveTurbo);
  carController->WeaponModule.Increase(1, false);
  carController->HealthModule.IncreaseHealth(100);
  AnalyticsManager::LogEvent("video", "ads_watched", "revive", -1);
  isStartedRevive = false;
}

Routine RaceManager::fixWheels() {
  // One wheel at a time, so the others stay in the simulation meanwhile. Each takes two frames:
  // four wheels take eight.
  const std::vector wheels = carController->WheelsRigitbodies();
  for (const Handle<PhysicsBody>& wheel : wheels) {
    wheel->setEnabled(false);
    co_await nextFrame();
    wheel->setEnabled(true);
    co_await nextFrame();
  }
}

void RaceManager::endRace() {
  // From now on OnDie returns at once, so a truck wrecked after the finish neither gets an offer
  // nor ends the race twice.
  ended_ = true;
  countForChallenge();
  start(showPausedResult());
}

// Adds this race to the running challenge, for one kind of mission only: the first branch that
// matches wins. Coins, flips and kills count even if the race was lost. A cup needs a finish, and
// in a daily challenge also first place: second place adds 0 there, but 1 in a weekly one.
void RaceManager::countForChallenge() {
  ProgressManager::Settings& settings = progress().settings();
  if (!settings.chalengesStart || !(settings.StartDailt || settings.StartWeek || settings.StartMonth))
    return;
  ProgressManager::ForChalenges& challenge = settings.runningChallenge();
  if (settings.StartMissionsCoin)
    challenge.collectedCoins += coins;
  else if (settings.StartMissionsCups && isFinished)
    challenge.collectedCup += !settings.StartDailt || position == 1 ? 1 : 0;
  else if (settings.StartMissionsFlips)
    challenge.makeFlip += flipsCount;
  else if (settings.StartMissionsKils)
    challenge.killEnemy += enemiesKilled;
}

Routine RaceManager::showPausedResult() {
  GameManager::instance().OnStateChange(GameManager::gameState::Finish);
  display().CalculateResult();
  if (FBManager::isLogged())
    FBManager::SubmitScore(FBManager::GetLastAvailableScore());
  // The world goes on moving for three seconds after the end: two before the result appears and
  // one under it.
  co_await waitSeconds(kSecondsToResult);
  onShowResult();
  co_await waitSeconds(kSecondsToStandstill);
  world().time.scale = 0;
  resultStandsStill = true;
}

} // namespace rivet
