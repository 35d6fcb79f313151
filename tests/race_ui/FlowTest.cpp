/*
 * Follows whole races through play scripts and checks where they lead: what a restart costs, what
 * a closed or missing video does, which boss picture belongs to a location, and how the tutorial's
 * hints come and go. Scripts first set up saved state with "given" lines, then start a race by
 * open() or by a "race" line, and read the outcome from fuel, the world's clock or the saved
 * progress. The tests that use "race" skip open(), because they need the first frames or the
 * tutorial that open()'s veteran setup would bypass.
 */
#include "RaceInterfaceTest.h"

#include "app/Audio.h"
#include "app/GameEnergyLogic.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Kit.h"
#include "race/LevelBooster.h"
#include "race_ui/RacePictures.h"
#include "race_ui/TutorialInterface.h"

namespace rivet {
namespace {

using Flow = RaceInterfaceTest;

int fuel() { return GameEnergyLogic::instance().Energy(); }

TEST_F(Flow, RestartTakesOneStartsFuelHoweverOftenItIsPressed) {
  play("given fuel 20");
  open();
  go();
  play(R"(tap btnPause
          press PauseRestert
          tap PauseRestert
          tap PauseLevels
          tap Pauseresume
          expect state Pause
          until state ToDoList 3)");
  EXPECT_EQ(fuel(), 20 - GameEnergyLogic::instance().GetEachStart());
  EXPECT_TRUE(LevelBooster::IsPreviousLost(1, 2));
}

TEST_F(Flow, TheTournamentRestartsForAVideoAndNoFuel) {
  play("given fuel 20");
  open(kTournamentLocation, 1);
  go();
  // Closing the video early earns nothing: the race stays paused, with time stopped and the
  // background sound silent.
  play("tap btnPause\npress PauseRestertADS\npress video_ad/btnClose\nwait 1\nexpect state Pause");
  EXPECT_EQ(world().time.scale, 0);
  EXPECT_TRUE(Audio::pausedBackground());
  // This time the video is left to run out, and only then does the race restart.
  play("press PauseRestertADS\nuntil state ToDoList");
  EXPECT_EQ(fuel(), 20);
}

TEST_F(Flow, AMissingRestartVideoLeavesTheRacePaused) {
  play("given no-videos");
  open(kTournamentLocation, 1);
  go();
  play("tap btnPause\nwait 0.1");
  const double pausedAt = world().time.now();
  play("press PauseRestertADS\npress pane_no_video/content/panel/body/btnOk\nwait 1\nexpect state Pause");
  // Compared exactly: the race clock must not advance at all, although the script has waited a
  // second.
  EXPECT_EQ(world().time.now(), pausedAt);
}

TEST_F(Flow, TheBackKeyInTheFirstFramesLeavesNoOfferOverTheCountdown) {
  play("given veteran\nrace 1 2\nuntil state ToDoList\nkey Escape\nwait 1\nexpect state StartCounting");
  play("expect hidden btnBoosterVideo\nexpect hidden DefaultWindow");
}

TEST_F(Flow, ABossPictureIsTheEntryOfItsLocationAndTheTournamentsIsTheFirst) {
  play("start Services");
  // The set is built on a canvas of its own, so no race is needed to look up its entries.
  const RaceMissionImages set = addMissionPictures(ui::canvas(scenes().main(), "card", 0), "missions");
  const auto boss = [&set](int entry) {
    const Object* picture = set.pictureOf(SerializableClasses::LevelData::Mission::KillBoss, entry);
    return picture ? picture->name : "none";
  };
  EXPECT_EQ(boss(0), "mission_boss_5");
  EXPECT_EQ(boss(1), "mission_boss_1");
  EXPECT_EQ(boss(3), "mission_boss_3");
  // The last location is still a valid entry; one beyond it has no picture, and the lambda turns
  // that null into "none".
  EXPECT_EQ(boss(kLocationCount), fmt::format("mission_boss_{}", kLocationCount));
  EXPECT_EQ(boss(kLocationCount + 1), "none");
}

TEST_F(Flow, EachLocationShowsItsOwnBoss) {
  for (int location = 1; location <= kLocationCount; ++location) {
    // Each location starts from a fresh session, so nothing left by the race before can satisfy
    // the checks.
    session.reopen();
    open(location, kBossLevel);
    play(fmt::format("expect visible watchAdBoosterAnimator/mission_boss_{}", location));
    go();
    play(
        fmt::format("tap btnPause\nuntil visible pause/mission_boss_{0}\nexpect visible pause/location_{0}", location));
  }
}

TEST_F(Flow, TheTiltHintGoesByItself) {
  play("given controls tilt");
  // Nothing is tapped: the picture comes first, the text is there after 2 s, and it has to vanish
  // within another 0.6 s.
  play("race 1 1\ndrive idle hint\nexpect visible imageTilt\nwait 2\nexpect visible textTilt\nuntil hidden textTilt "
       "0.6");
  EXPECT_EQ(world().time.scale, 1);
}

TEST_F(Flow, TheHintsLeaveTheTruckAndTheirButtonsInView) {
  using Card = Handle<Object> TutorialInterface::*;
  play("given controls left\nrace 1 1");
  // Pairs the button that answers a hint with the member holding that hint's card, in the order in
  // which the hints appear.
  for (const auto& [answer, card] : {std::pair<const char*, Card>{"hintLeft", &TutorialInterface::textBalance},
                                     {"hintTurbo", &TutorialInterface::textNitro},
                                     {"hintRocket", &TutorialInterface::textRocket}}) {
    play(fmt::format("drive idle hint\nexpect visible {}/key\nwait 0.5", answer));
    const TutorialInterface& tutorial = *findComponent<TutorialInterface>();
    // More than one object may be called "key", so the one wanted must be live and sit directly
    // under the button that answers this hint.
    const Object& key = *tutorial.LeftHandControlls->findObject([&, &answer = answer](Object& part) {
      return part.name == "key" && part.live() && part.parent()->name == answer;
    });
    const Rect shown = ui::toPixels(ui::spotOf(*(tutorial.*card)).bounds());
    EXPECT_FALSE(shown.overlaps(truckOnScreen())) << answer;
    EXPECT_FALSE(shown.overlaps(ui::toPixels(ui::spotOf(key).bounds()))) << answer;
    // Answers the hint, so that the next round's drive can reach the following one.
    play(fmt::format("tap {}", answer));
  }
}

TEST_F(Flow, AHintsButtonOnlyEndsItsHint) {
  play("race 1 1\ndrive idle hint\ntap hintRight\ndrive idle hint\ntap hintTurbo\ndrive idle hint");
  // Taken while the hint is open, so that a rocket fired by the answering tap would show as a
  // difference.
  const float rockets = truck().WeaponModule.barrel.Value;
  ASSERT_GE(rockets, 1) << "the rocket hint comes with a rocket to fire";
  play("tap hintRocket\nexpect hidden textRocket\nwait 0.5");
  EXPECT_EQ(truck().WeaponModule.barrel.Value, rockets);
}

TEST_F(Flow, TheRocketHintEndsTheTutorialForGood) {
  // The game is killed before the rocket hint, so the tutorial does not count as done and the next
  // race begins again with the first hint.
  play("race 1 1\ndrive idle hint\ntap hintRight\ndrive idle hint\ntap hintTurbo\nkill");
  EXPECT_EQ(progress().tutorial().tutorRace(), 0);
  play("race 1 1\ndrive idle hint\ntap hintRight\ndrive idle hint\ntap hintTurbo\ndrive idle hint");
  // Reaching the rocket hint is enough: it is dismissed with Escape, not answered, and the
  // tutorial is still saved as done when the game is killed.
  play("key Escape\nexpect state Race\nkill");
  EXPECT_EQ(progress().tutorial().tutorRace(), 1);
}

} // namespace
} // namespace rivet
