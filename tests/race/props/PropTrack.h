/*
 * Supplies the fixture that puts a stretch of track into a real race and measures how the truck
 * gets over it. A test calls open to build and start the scene, may then change the race's state,
 * and calls drive, which waits for the start and runs frames until the race ends or 20 seconds
 * have passed. Positions in the tests are relative to origin, which open works out anew each time.
 */
#pragma once

#include "engine/core/Catalogue.h"
#include "engine/core/Scenes.h"
#include "playtest/race/Racing.h"
#include "race/RaceManager.h"
#include "race/layout/RaceScene.h"
#include "race/track/Location.h"
#include "race/track/Track.h"
#include "support/PlayTest.h"
#include "vehicle/Car2DAIController.h"
#include "vehicle/Car2DController.h"

#include <fmt/core.h>

namespace rivet {

/// A real race over a few section, with nobody at the keys.
class PropTrack : public PlayTest {
protected:
  /// Enough to reach cruising speed.
  static constexpr float kRunUp = 50;

  enum class Field { Alone, WithOpponents };

  struct Run {
    // The starting extremes lie far outside the expected values, so the first sample replaces
    // them. A truck that never reaches the section leaves them as they are.
    bool finished = false;
    float damage = 0;
    /// Of the truck's body, from the end of the run-up.
    float highest = -100;
    float lowest = 100;
    float slowest = 100;
    float fastest = 0;
  };

  void open(const std::string& section, playtest::RacePlan plan = {}, Field field = Field::Alone) {
    const std::string scene = fmt::format("t_1 {} {}", plan.location, section);
    const std::string text = fmt::format("section = [{{ flat = {} }}, {}, {{ flat = 50 }}]", kRunUp, section);
    // The name contains the location and the section, so opening the same pair again reuses the
    // registered scene.
    if (!findScene(scene))
      registerScene(scene, [text, location = plan.location](Object& root) {
        buildRaceScene(root, Track::read(DataNode::parse(text, "track")), Location::load(location));
      });
    // The tested section is the last but one, between the run-up and the closing flat. That holds
    // only while the argument describes a single section.
    origin = Track::read(DataNode::parse(text, "track")).sections.end()[-2].from.x;
    plan.level = 2;
    plan.upgrades = plan.upgrades.value_or(0);
    session.reopen();
    playtest::prepareRace(session, plan);
    session.start(scene);
    session.wait(0.1);
    if (field == Field::Alone)
      for (Car2DAIController* opponent : findComponents<Car2DAIController>(Search::All)) {
        opponent->setEnabled(false);
        opponent->object().setActive(false);
      }
  }

  void awaitStart() {
    const auto started = [this] {
      playtest::answerPrompts(session);
      return race().isStarted;
    };
    ASSERT_TRUE(session.waitUntil(started, 10));
  }

  Run drive(const Action& eachFrame = [] {}) {
    awaitStart();
    Run run;
    for (int frame = 0; frame < 20 * kFramesPerSecond && race().isStarted; ++frame) {
      session.frame();
      eachFrame();
      // Damage is read in each frame, run-up included, and the last reading stays. Health regained
      // on the way therefore lowers it.
      run.damage = truck().HealthModule.MaxValue - truck().HealthModule.Value;
      if (const Vec2 place = race().car->position(); place.x > origin && race().isStarted) {
        run.highest = std::max(run.highest, place.y);
        run.lowest = std::min(run.lowest, place.y);
        run.slowest = std::min(run.slowest, truck().currentVelocity.x);
        run.fastest = std::max(run.fastest, truck().currentVelocity.x);
      }
    }
    run.finished = race().isFinished;
    return run;
  }

  /// Where the section under test begins.
  float origin = 0;

  static RaceManager& race() { return *RaceManager::instance(); }
  static Car2DController& truck() { return *race().carController; }
  // Searches inactive objects too, since many props keep their parts switched off until needed.
  static Object& part(std::string_view name) {
    const auto named = [name](const Object& object) { return object.name == name; };
    return *Handle(findObject("Objects")->findObject(named, Search::All));
  }
};

} // namespace rivet
