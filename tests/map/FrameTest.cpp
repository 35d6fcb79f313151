/*
 * Checks the map as the frame around its panels: how they open and close, and whether counters,
 * badges, trucks and video buttons are up to date afterwards. Tests change the state through a
 * panel, by a direct write or by moving the clock, and then look at the map again. Some rebuild
 * the map with revisitMap() or after crash(), because what they check depends on the saved state
 * being read on entry.
 */
#include "MapTest.h"

#include "engine/core/Scenes.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/Dates.h"
#include "engine/storage/Preferences.h"
#include "map/MapUIView.h"
#include "map/widgets/ForMapBtnVideo.h"
#include "vehicle/Car2DController.h"

#include <fmt/core.h>

namespace rivet {
namespace {

using MapFrame = MapTest;

TEST_F(MapFrame, HoweverAPanelIsClosedTheMapComesBackAndNothingElseOpens) {
  play("given reached 1 4");
  openMap();
  // The drag starts and ends at one point near the left edge, so it acts as a tap on the tint
  // beside a panel.
  const std::string back = "key Escape", button = "tap _btnBack", tint = "drag 8 400 8 400";
  // Pairs the object that opens a panel with the ways that close it. With level 4 reached,
  // level_1_4 opens a briefing, while level_1_5 is still locked and opens the pane that sells
  // levels.
  const std::pair<const char*, std::vector<std::string>> panels[] = {
      {"level_1_4", {back, button, tint}},
      {"_btnSellectLocation", {back, button, tint, "tap location_1"}},
      {"level_1_5", {back, tint, "tap pane_buy_levels/_btnClose"}},
      {"btn1Imges", {back, tint, "tap fullWindow/close"}},
      {"_btnGarage", {back, button}},
      {"_btnPremiumShop", {back, button}},
      {"_btnFortune", {back, button}},
      {"_btnSettings", {back, button}},
      {"_btnMissions", {back, button}},
      {"_btnSocial", {back, button}},
  };
  for (const auto& [opener, ways] : panels)
    for (const std::string& way : ways) {
      play(fmt::format("tap {}\n wait 0.8", opener));
      // An open panel must cover the map; otherwise the check after closing it would prove
      // nothing.
      EXPECT_FALSE(playtest::findPressPoint({"level_1_4"})) << opener;
      play(fmt::format(R"({}
                          wait 0.8
                          expect pressable level_1_4
                          expect pressable _btnGarage
                          expect pressable _btnSettings
                          expect hidden _btnBack)",
                       way));
    }
}

TEST_F(MapFrame, ASpinningWheelClosesOnlyOnceItHasPaid) {
  openMap();
  // All the ways out are tried while the wheel turns, and none may close it, open a shop or ask
  // about quitting. It then has up to 15 seconds to pay and close by itself.
  play(R"(tap _btnFortune
          press btnFree
          wait 1
          key Escape
          key Escape
          tap _btnBack
          tap _btnPremiumShopC
          wait 1
          expect visible pane_wheelOfFortune
          expect hidden _btnGarage
          expect hidden _btnCoinCategory
          expect hidden pane_quit/_btnYes
          until hidden pane_wheelOfFortune 15
          until pressable _btnGarage 2
          expect hidden pane_quit/_btnYes)");
  EXPECT_FALSE(progress().settings().OpenWindow);
}

TEST_F(MapFrame, TheBadgesAndTheTruckShowWhatHappenedInAPanel) {
  openMap();
  play("expect visible _objMissionAvalibl\n tap _btnGarage\n press card_2/BuyCarRealPrice");
  confirmPurchase();
  // Completed behind the open garage, so the badge must be brought up to date when the map comes
  // back, without loading the scene again.
  for (auto& mission : progress().settings().dailyChal)
    mission.Completed = true;
  play("key Escape\n wait 1\n expect hidden _objMissionAvalibl");
  EXPECT_TRUE(MapUIView::instance()->Cars[kAlienTruck]->active());
}

TEST_F(MapFrame, TheTruckOnTheMapWearsWhatTheGarageSold) {
  play("given coins 100000");
  openMap();
  const auto sprites = [] {
    std::vector<std::string> names;
    for (const SpriteRenderer* part :
         MapUIView::instance()->CarsController[0]->object().findAllInChildren<SpriteRenderer>())
      if (part->running() && part->sprite)
        names.push_back(part->sprite->name);
    return names;
  };
  // The starting sprites are checked first, so that those of level 1 below can be put down to the
  // two purchases.
  EXPECT_THAT(sprites(), testing::IsSupersetOf({"monstro_wheel0.0", "monstro_launcher0"}));
  play(R"(press _btnGarage
          press card_0/CarSellectBtn
          press _itemWheels/_btnBuy
          press _itemRocket/_btnBuy
          key Escape
          wait 1)");
  EXPECT_THAT(sprites(), testing::IsSupersetOf({"monstro_wheel1.0", "monstro_launcher1"}));
}

TEST_F(MapFrame, TheCountUpHidesItsRounding) {
  play("given coins 1000");
  openMap();
  game().currency += 100;
  // The 100 coins are shown in 3 steps of 33, which gives 1033 and 1066. A third 33 would end at
  // 1099, so the last step has to show the true 1100.
  MapUIView::instance()->SetCoinsIenumerator(100, 3);
  play(R"(wait 0.05
          expect text _txtCoins "1000"
          until text _txtCoins "1033" 0.1
          until text _txtCoins "1066" 0.15
          until text _txtCoins "1100" 0.15)");
}

TEST_F(MapFrame, TheFuelCounterFollowsTheRefill) {
  play("given fuel 7");
  openMap();
  // One restoreTime brings back one unit of fuel, from 7 to 8.
  session.moveClock(GameEnergyLogic::instance().restoreTime);
  play("until text _txtFuel \"8\" 2");
}

TEST_F(MapFrame, TheWheelOpensByItselfOnlyWhenAFreeSpinHasReturned) {
  const auto ago = [](double seconds) { return formatDate(addSeconds(world().now(), -seconds), kStampPattern); };
  const std::pair<std::string, bool> cases[] = {{"soon", false}, {ago(60), false}, {ago(20 * 3600), true}};
  // A stamp that is no date and one a minute old keep the wheel shut, while one 20 hours old opens
  // it.
  for (const auto& [stamp, opens] : cases) {
    preferences().setText("fortuneLastFreeSpin", stamp);
    preferences().flush();
    // The wheel opens on entering the map, so the stamp must be written and flushed before the
    // visit.
    revisitMap();
    EXPECT_EQ(progress().settings().OpenWindow, opens) << stamp;
  }
}

TEST_F(MapFrame, AVideoButtonRestsAfterItsLimitEvenOverARestart) {
  play("given coins 0");
  openMap();
  const int reward = MapUIView::instance()->_forMapBtnVideo->coinAdd;
  for (int video = 0; video < 3; ++video) {
    play("press _btnFirstVideoCoin");
    watchVideo();
  }
  play(fmt::format("expect text _txtCoins \"{}\"\n expect hidden _btnFirstVideoCoin", 3 * reward));
  // The balance and the rest of the button must both have been saved by now, since the game gets
  // no orderly end.
  crash();
  openMap();
  EXPECT_EQ(game().currency, 3 * reward);
  // The coin button still rests after 580 seconds and is back after 30 more, so the rest ends
  // between the two. The fuel video stays available meanwhile.
  play(R"(expect visible _btnFirstVideoFuel
          clock 580
          wait 0.1
          expect hidden _btnFirstVideoCoin
          clock 30
          wait 0.1
          expect pressable _btnFirstVideoCoin)");
}

TEST_F(MapFrame, ADamagedVideoTimeEndsTheRest) {
  play("given fuel 0");
  // A count of 3 would normally make the button rest. As its time cannot be read, the rest counts
  // as over: the video pays 5 fuel and the count starts again at 1.
  progress().settings().CollReclamForFuel = 3;
  progress().settings().timerForFuel = "teatime";
  openMap();
  play("tap _btnFirstVideoFuel");
  watchVideo();
  EXPECT_EQ(fuel(), 5);
  EXPECT_EQ(progress().settings().CollReclamForFuel, 1);
}

} // namespace
} // namespace rivet
