/*
 * Wraps the play scripts that reach the garage, the store and the video ad, so a test can call one
 * helper and then read coins, fuel or the analytics file. Each script ends by waiting for
 * something to be shown or hidden.
 */
#pragma once

#include "app/GameEnergyLogic.h"
#include "app/ProgressManager.h"
#include "app/config/Config.h"
#include "engine/core/Content.h"
#include "engine/core/Scenes.h"
#include "support/PlayTest.h"

#include <fmt/core.h>

namespace rivet {

class GarageTest : public PlayTest {
protected:
  static records::Game& game() { return progress().game(); }
  static int coins() { return game().currency; }
  static int fuel() { return GameEnergyLogic::instance().Energy(); }
  std::string analytics() const { return readFile(session.dataDir() / "analytics.jsonl").value_or(""); }

  void openTrucks() { play("start Levels\npress _btnGarage\nuntil visible card_0"); }
  void openGarage(int truck = 0) {
    openTrucks();
    // The cards must be showing before one is pressed: openGarage(2) presses card_2/CarSellectBtn
    // and waits for _itemEngine.
    play(fmt::format("press card_{}/CarSellectBtn\nuntil visible _itemEngine", truck));
  }
  void openGarageFromBriefing(int location, int level) {
    play(fmt::format("start Levels\npress level_{}_{}\nwait 1\npress _btnGarage\nuntil visible _itemEngine", location,
                     level));
  }
  /// Presses a button that asks the store, and answers the store's sheet.
  void pay(std::string_view button, bool confirm = true) {
    play(fmt::format("press {}\npress store_sheet/{}\nuntil hidden store_sheet", button,
                     confirm ? "btnConfirm" : "btnCancel"));
  }
  void watch(std::string_view button) {
    // The wait for the ad to appear has to come first: before it opens it is hidden too, so the
    // second wait alone could pass at once.
    play(fmt::format("press {}\nuntil visible video_ad\nuntil hidden video_ad\nwait 0.1", button));
  }
};

} // namespace rivet
