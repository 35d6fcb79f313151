#include "playtest/race/Racing.h"

#include "app/GameManager.h"
#include "app/LevelNames.h"
#include "app/ProgressManager.h"
#include "app/config/Config.h"
#include "playtest/Screen.h"
#include "race/RaceManager.h"

#include <bit>

namespace rivet::playtest {
namespace {

using State = GameManager::gameState;

/// What a player who buys as he goes has in each location, from its first level to its boss.
constexpr struct {
  int truck, firstUpgrades, lastUpgrades;
} kOutfits[kLocationCount] = {{0, 0, 2}, {0, 2, 4}, {0, 4, 5}, {5, 2, 4}, {kTournamentTruck, 3, 5}, {5, 4, 5}};

/// A race in which the truck gains no ground for this long is given up.
constexpr int kPatience = 20 * kFramesPerSecond;

State state() { return GameManager::instance().currentState; }

RaceManager& race() {
  if (!RaceManager::instance())
    throw Failure("there is no race");
  return *RaceManager::instance();
}

/// FNV-1a, a number at a time.
void mix(std::uint64_t& hash, float value) { hash = (hash ^ std::bit_cast<std::uint32_t>(value)) * 0x100000001b3; }

} // namespace

std::string prepareRace(Session& session, const RacePlan& plan) {
  const auto [truck, first, last] = kOutfits[plan.location - 1];
  const int upgrades = first + (last - first + 1) * (std::min(plan.level, kBossLevel) - 1) / kBossLevel;
  playScript(session,
             fmt::format("given veteran\ngiven reached {} {}\ngiven truck {}\ngiven upgrades {}", plan.location,
                         plan.level, plan.truck.value_or(truck), plan.upgrades.value_or(upgrades)),
             "race");
  ProgressManager::Levels& levels = progress().levels();
  levels.isTurnire = plan.location == kTournamentLocation;
  levels.Pack().Level() = {.isOpen = true};
  return raceSceneName(plan.location, Config::level(plan.location, plan.level).baseLevel);
}

void answerPrompts(Session& session) {
  if (state() == State::ToDoList && !pressableControls().empty()) {
    session.press(Key::Escape);
  } else if (state() == State::Race && world().time.scale == 0) {
    if (const std::vector controls = pressableControls(); !controls.empty())
      session.tap(controls.back().pixels.centre());
  }
}

void driveRace(Session& session, Skill skill, const Action& afterFrame, const std::function<bool()>& stop) {
  Driver driver(skill);
  float furthest = 0;
  for (int idleFrames = 0; state() != State::Finish && !(stop && stop()); ++idleFrames) {
    answerPrompts(session);
    driver.act();
    session.frame();
    const Vec2 position = race().car->position();
    if (position.x > furthest + 1) {
      furthest = position.x;
      idleFrames = 0;
    }
    if (idleFrames > kPatience)
      throw Failure(
          fmt::format("the truck is stuck at ({:.0f}, {:.0f}) in state {}", position.x, position.y, gameStateName()));
    if (afterFrame && race().isStarted)
      afterFrame();
  }
  driver.letGo();
}

void runRace(Session& session, const RacePlan& plan, Report& report, const Action& afterFrame) {
  session.start(prepareRace(session, plan));
  std::uint64_t hash = 0xcbf29ce484222325;
  driveRace(session, plan.skill, [&] {
    mix(hash, race().car->position().x);
    mix(hash, race().car->position().y);
    if (afterFrame)
      afterFrame();
  });
  report["finished"] = race().isFinished;
  report["place"] = race().position;
  report["mission"] = progress().levels().Pack().Level().isMissionWin;
  report["seconds"] = std::round(double(race().timeElapsed) * 100) / 100;
  report["coins"] = race().coins;
  report["kills"] = race().enemiesKilled;
  report["flips"] = race().flipsCount;
  report["hash"] = fmt::format("{:016x}", hash);
}

} // namespace rivet::playtest
