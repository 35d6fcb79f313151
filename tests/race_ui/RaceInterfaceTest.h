#pragma once

#include "app/ProgressManager.h"
#include "race/RaceManager.h"
#include "race_ui/InterfaceModel.h"
#include "race_ui/InterfaceView.h"
#include "support/PlayTest.h"
#include "vehicle/Car2DController.h"

#include <fmt/format.h>

namespace rivet {

class RaceInterfaceTest : public PlayTest {
protected:
  static RaceManager& race() { return *current<RaceManager>(); }
  static Car2DController& truck() { return *race().carController; }
  static InterfaceModel& model() { return *current<InterfaceModel>(); }
  static InterfaceView& view() { return *model().view; }

  /// Up to the booster offer.
  void open(int location = 1, int level = 2) {
    play(fmt::format("given veteran\ngiven reached {0} {1}\nrace {0} {1}\nuntil visible ToDoResume", location, level));
  }
  void go() { play("press ToDoResume\nuntil state Race\nwait 0.1"); }

  /// Crosses the line first, without the drive there.
  void finish() {
    race().finish->setPosition(race().car->position() + Vec2{0.5f, 0});
    std::erase_if(race().carTransforms, [](Object* entry) { return entry != race().car && entry != race().finish; });
    session.frame();
    race().finish->setPosition(race().car->position() - Vec2{1, 0});
    play("until state Finish 1");
  }

  /// 120 of 500 coins, for fuel.
  static void giveChallenge() {
    ProgressManager::Settings& settings = progress().settings();
    settings.chalengesStart = settings.StartWeek = settings.StartMissionsCoin = true;
    settings.weekChal = {.RT = records::ForChalenges::RewardType::Fuel, .collectedCoins = 120, .kilkist = 500};
  }
};

} // namespace rivet
