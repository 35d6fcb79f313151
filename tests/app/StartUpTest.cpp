/*
 * Plays the way from the first scene to the title: the age gate, the consent to ads, the start of
 * the services and the repair of older saves. Short play scripts press the buttons and wait for
 * scenes, and the tests then read the stored progress or the components in the scene.
 */
#include "app/GameManager.h"
#include "app/ProgressManager.h"
#include "app/ScreenAdapters.h"
#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "rewards/GDPR_Controller.h"
#include "support/PlayTest.h"

namespace rivet {
namespace {

class StartUpTest : public PlayTest {
protected:
  // The count starts at zero, so the number of taps is the age given.
  void giveAge(int age) {
    play("until visible btnUp\nexpect hidden btnOk");
    for (int year = 0; year < age; ++year)
      play("tap btnUp");
    play("press btnOk");
  }
};

TEST_F(StartUpTest, TheFirstStartScriptLeavesTheAgeAndTheConsentStored) {
  play(readFile("tests/play/app/first_start.play").value_or("expect scene none"));
  EXPECT_TRUE(progress().settings().showAge);
  EXPECT_EQ(progress().settings().yourAge, 20);
  EXPECT_EQ(progress().settings().GDPRads, "1");
}

// Fifteen is the last age that is not asked for consent; the next test uses 16, the first that is.
TEST_F(StartUpTest, AChildIsNeverAskedAndTheNextStartSkipsTheGate) {
  giveAge(15);
  play("until scene Splash 0.1\nrestart\nuntil scene Splash 0.1");
  EXPECT_EQ(progress().settings().yourAge, 15);
  EXPECT_EQ(progress().settings().GDPRads, "0");
}

TEST_F(StartUpTest, ConsentNeedsAYesAndCanBeWithdrawnOverAnotherScene) {
  giveAge(16);
  play("until visible _yesGdprBtn");
  EXPECT_EQ(progress().settings().GDPRads, "0");
  // Killed rather than quit, so the yes must have been stored when it was given.
  play("tap _yesGdprBtn\nuntil scene MainPreloader\nkill\nuntil scene MainPreloader");
  EXPECT_EQ(progress().settings().GDPRads, "1");

  scenes().load("PreSplash", LoadMode::Additive);
  play("press _noGdprBtn\nwait 1\nexpect scene MainPreloader\nexpect pressable btnContinue");
  EXPECT_EQ(progress().settings().GDPRads, "0");
  findComponent<GDPR_Controller>()->ShowWindow();
  play("press _yesGdprBtn");
  EXPECT_EQ(progress().settings().GDPRads, "1");
}

// Loading Splash again must not run the start-up twice, so the closing log line is counted over
// both passes.
TEST_F(StartUpTest, TheServicesStartOnceAProcessWhateverShowsTheSplashAgain) {
  struct : Tracked {
    int starts = 0;
  } counter;
  logMessages().add(&counter,
                    [&counter](const LogMessage& message) { counter.starts += message.text == "end all init"; });
  play("given veteran\nuntil scene MainPreloader\nwait 1");
  scenes().load("Splash");
  play("until scene MainPreloader\nwait 1");
  EXPECT_EQ(counter.starts, 1);
}

TEST_F(StartUpTest, TheStartUpClearsWindowFlagsAndMendsOlderLevelTables) {
  // An age already given lets the start-up run through without the gate.
  progress().settings().showAge = true;
  progress().settings().OpenWindow = true;
  progress().levels().Pack(3).Level(12).isOpen = true;
  progress().levels().Pack(4).Level(9).isMissionWin = true;
  play("until scene MainPreloader");
  EXPECT_FALSE(progress().settings().OpenWindow);
  EXPECT_TRUE(progress().levels().Pack(3).Level(13).isOpen);
  // Location 6 follows location 4, so the win on 4-9 opens its first level.
  EXPECT_TRUE(progress().levels().Pack(6).Level(1).isOpen);
  EXPECT_GT(progress().game().energy, 0);
}

TEST_F(StartUpTest, TheTitleKeepsItsWidthOnNarrowScreensAndFadesOnce) {
  play("start MainPreloader\nwait 1");
  // At 4:3 the height is 900 instead of 800, which makes everything smaller, so the title still
  // fits across.
  for (const auto& [size, height] : {std::pair(IVec2{1024, 768}, 900), std::pair(IVec2{1920, 1080}, 800)}) {
    world().screenSize = size;
    EXPECT_EQ(findComponent<UIRootAdjustment>()->manualHeight(), height);
  }
  play("tap btnContinue\ntap btnContinue\nwait 1.4\nexpect scene MainPreloader\nuntil scene Comix 0.4");
}

} // namespace
} // namespace rivet
