/*
 * Drives the briefing that opens when a level is tapped on the map, up to the start of the race.
 * Player state is given before openMap(), and the script then works the window by tapping its
 * buttons. The tests follow the fuel that a race takes, the banner's tint, the choice of truck and
 * the tournament, which is paid for with a video and lends its own truck.
 */
#include "MapTest.h"

#include "engine/core/Scenes.h"
#include "engine/ui/Image.h"
#include "map/levels/GalleryCanvasView.h"
#include "race_ui/ChangeColorForBriffWindow.h"

#include <fmt/core.h>

namespace rivet {
namespace {

using Briefing = MapTest;

TEST_F(Briefing, TakesFuelOnceAndCannotBeLeftOnceItIsPaid) {
  play("given fuel 20");
  openMap();
  // The first tap on the race button takes 5 of the 20 fuel. Everything tapped after it comes
  // while the race is loading and must neither charge again nor close the window or open another.
  play(R"(tap level_1_2
          until visible _btnRace
          tap _btnRace
          tap _btnRace
          key Return
          key Escape
          tap _btnGarage
          tap _btnPremiumShopC
          expect text _txtFuel "15"
          expect pressable _newBriefing/_btnRace
          until scene 1_2 3)");
  EXPECT_EQ(fuel(), 15);
}

TEST_F(Briefing, WithoutFuelOpensTheShopAndTakesNothing) {
  play("given fuel 4");
  openMap();
  play("tap level_1_2\n press _btnRace\n until visible _btnFuelCategory 2\n wait 2\n expect scene Levels");
  EXPECT_EQ(fuel(), 4);
}

TEST_F(Briefing, ItsBannerIsTintedByTheKindOfLevelChosen) {
  play("given reached 2 1");
  openMap();
  const auto& tints = *findComponent<ChangeColorForBriffWindow>();
  const auto banner = [] { return findComponent<ChangeColorForBriffWindowTrigger>()->Images->color; };
  // Level 8 comes last so that the tint is also seen to return to the ordinary one after a boss
  // and an arena.
  for (const auto& [level, tint] :
       {std::pair{3, tints.ForLevel}, {9, tints.ForBoses}, {10, tints.ForArena}, {8, tints.ForLevel}}) {
    // Brings the level into view, so that the press can reach its button.
    findComponent<GalleryCanvasView>()->AutoScroll(1, level);
    play(fmt::format("press level_1_{}\n until visible _btnRace", level));
    EXPECT_EQ(banner(), tint) << level;
    play("key Escape\n wait 0.8");
  }
  // If these two tints were equal, the cases of levels 9 and 10 could not tell a boss from an
  // arena.
  EXPECT_NE(tints.ForBoses, tints.ForArena);
  // The banner still has the tint of level 8, so the change must come from this write, with no
  // level tapped.
  levels().active_level = 11;
  play("wait 0.02");
  EXPECT_EQ(banner(), tints.ForArena) << "a level chosen elsewhere tints it by the next frame";
}

TEST_F(Briefing, TheArrowsGoRoundTheOwnedTrucks) {
  play("given truck 5\n given truck 2\n given truck 0");
  openMap();
  play("tap level_1_2\n until visible _btnLeft");
  // The trucks owned are 0, 2 and 5, starting on 0: left wraps to 5, right wraps back to 0, and
  // right again skips 1 to reach 2.
  for (const auto& [arrow, truck] : {std::pair{"_btnLeft", 5}, {"_btnRight", 0}, {"_btnRight", 2}}) {
    play(fmt::format("tap {}", arrow));
    EXPECT_EQ(game().activeCar, truck);
    EXPECT_EQ(game().RealActiveCar, truck);
  }
}

TEST_F(Briefing, TheTournamentNeedsAVideoWatchedToItsEnd) {
  play("given reached 5 1\n given fuel 20");
  openMap();
  // The video closed early must leave the button usable, and the one watched to its end starts the
  // race. Neither touches the 20 fuel.
  play(R"(tap level_5_1
          press _btnRaceADS
          press video_ad/btnClose
          wait 2
          expect pressable _btnRaceADS
          tap _btnRaceADS
          until scene 5_1 10)");
  EXPECT_EQ(fuel(), 20);
  EXPECT_EQ(game().activeCar, kTournamentTruck);
}

TEST_F(Briefing, TheLentTruckComesWithItsLevelsAndRacesWhicheverTruckTheGarageTurnedTo) {
  play("given truck 1\n given truck 0\n given reached 5 1");
  openMap();
  play("tap level_5_1\n until visible _btnRaceADS");
  // The lent truck has its levels as soon as the briefing is open, before any race starts.
  EXPECT_EQ(progress().GetCar(kTournamentTruck).engineActLev, 4);
  play(R"(tap _newBriefing/_btnGarage
          until visible _itemEngine
          key Left
          until text _txtNamecar "Predator" 1
          tap _btnRaceAds
          until scene 5_1 10
          until state ToDoList 5)");
  // The garage was turned to the Predator, truck 1, and the choice stays away from the lent truck,
  // yet truck 4 is the one built for the race.
  EXPECT_NE(game().activeCar, kTournamentTruck);
  EXPECT_TRUE(findObject("Car_Player_4"));
  EXPECT_FALSE(findObject("Car_Player_1"));
}

TEST_F(Briefing, TheMapComesBackAfterTheNoVideoPopUp) {
  play("given reached 5 1\n given no-videos");
  openMap();
  play(R"(tap level_5_1
          press _btnRaceADS
          until visible "No video"
          key Escape
          wait 1
          expect pressable level_5_1
          expect pressable _btnSettings)");
}

} // namespace
} // namespace rivet
