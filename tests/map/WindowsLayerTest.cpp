/*
 * Checks the windows that lie over the map, both on the map itself and with their own scene
 * started alone. On the map they stay hidden until asked for. In their own scene the tests press
 * through sharing, goals and the tournament list, and compare the fuel before and after to see
 * what each one costs or pays.
 */
#include "MapTest.h"

#include "engine/core/Scenes.h"
#include "map/levels/LevelGalleryModel.h"
#include "map/windows/GalleryCanvasViewWindows.h"
#include "services/social/FBManager.h"

namespace rivet {
namespace {

using WindowsLayer = MapTest;

TEST_F(WindowsLayer, OverTheMapItShowsOnlyWhatIsAskedFor) {
  openMap();
  play("expect hidden txtCoins\n expect hidden TurnireButton");
  auto& layer = *findComponent<GalleryCanvasViewWindows>();
  // The layer is given the model before it is asked to show a window for a level.
  layer.Init(*findComponent<LevelGalleryModel>());
  layer.ShowNoCups(10, "$4.99");
  play(R"(until visible "This boss only races winners. Cups needed: 10" 1
          tap NoCupsBuyButton)");
  confirmPurchase();
  EXPECT_TRUE(levels().Pack(6).Level(9).isOpen);
}

TEST_F(WindowsLayer, TheInvitationToLogInMovesOneStageAVisit) {
  play("given reached 2 3");
  // The third visit stays at 2, so the stage does not go past its last value.
  for (const int stage : {1, 2, 2}) {
    revisitMap();
    EXPECT_EQ(progress().facebook().fb_newWindow(), stage);
  }
}

TEST_F(WindowsLayer, AShareIsPaidOnlyWhenItIsReported) {
  play("given reached 1 6\n given fuel 0\n start LevelsViewCanvasWindows");
  const char* share = "press globalBtn\n press btnShare\n wait 1\n expect visible loadingObj";
  play(share);
  // With no report the waiting sign gives up by itself within 4.2 seconds, and nothing is paid.
  play("until hidden loadingObj 4.2");
  EXPECT_EQ(fuel(), 0);
  play(share);
  // Calls the completion handler by hand, as a successful post would. The sign then goes at once
  // and the fuel rises from 0 to 5.
  FBManager::OnPostComplete()(true);
  play("until hidden loadingObj 0.1\n expect text txtFuel \"5\"");
}

TEST_F(WindowsLayer, TheGoalPanelStartsARaceForFuel) {
  play(R"(given fuel 20
          start LevelsViewCanvasWindows
          press btnGoals
          until visible btnToDoRace
          key Escape
          until hidden btnToDoRace 1
          press btnGoals
          until visible btnToDoRace
          tap btnToDoRace
          until scene 1_2 3)");
  // A race from this panel costs 5 of the 20. Closing the panel with Escape and opening it again
  // costs nothing.
  EXPECT_EQ(fuel(), 15);
}

TEST_F(WindowsLayer, TheCoinsAndFuelWindowOpensInFrontOfIt) {
  // With no fuel the race button opens the fuel window, and closing that must uncover the goal
  // panel still in working order.
  play(R"(given fuel 0
          start LevelsViewCanvasWindows
          press btnGoals
          press btnToDoRace
          until pressable _getFuelContent/2 2
          tap _closeBtn
          until hidden _mainPanel 2
          expect pressable btnToDoRace)");
}

TEST_F(WindowsLayer, TheTournamentListStartsARaceForNothing) {
  play("given fuel 20\n start LevelsViewCanvasWindows\n press TurnireButton\n press levels/0\n until scene 5_1 3");
  EXPECT_EQ(fuel(), 20);
  // The race runs in the tournament's truck and, unlike one from the goal panel, leaves the fuel
  // at 20.
  EXPECT_EQ(game().activeCar, kTournamentTruck);
}

} // namespace
} // namespace rivet
