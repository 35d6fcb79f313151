/*
 * Drives the game through its states and checks the music, time scale, saving, scene loading,
 * reminders, back key and popups that follow. The cases begin in a small probe scene whose
 * component records the calls that the back key makes. Scripted waits between the steps give
 * delayed effects time to appear, or to show that they do not.
 */
#include "app/GameManager.h"

#include "app/Audio.h"
#include "app/BackKey.h"
#include "app/ProgressManager.h"
#include "app/SceneNames.h"
#include "engine/core/Catalogue.h"
#include "engine/core/Scenes.h"
#include "engine/storage/Files.h"
#include "engine/ui/Kit.h"
#include "race_ui/NoVideoAvailable.h"
#include "services/NotificationsWrapper.h"
#include "support/PlayTest.h"

namespace rivet {
namespace {

using enum GameManager::gameState;

/// Stands in for every screen that the back key reaches.
struct BackKeyProbe final : Component, BackKeyRace, BackKeyPanel {
  std::string heard;
  bool panelOpen = false;

  void OnButtonStartClick() override { heard += "start"; }
  void OnButtonPauseClick() override { heard += "pause"; }
  Rank backKeyRank() const override { return Rank::CoinsAndFuel; }
  // Reports whether the panel was open and closes it in one go, so a second key press finds none.
  bool takeBackKey() override { return std::exchange(panelOpen, false); }
};

const Registration registration([] {
  registerScene("probe", [](Object& scene) { ui::canvas(scene, kMapOverlayObject).add<BackKeyProbe>(); });
});

class GameManagerTest : public PlayTest {
protected:
  void SetUp() override { play("start probe\nwait 0.1"); }
  static GameManager& manager() { return GameManager::instance(); }
  static void enter(GameManager::gameState state) { manager().OnStateChange(state); }
};

TEST_F(GameManagerTest, StatesSetTheMusicAndThePauseAndSave) {
  const struct {
    GameManager::gameState state;
    bool music;
    float scale;
  } steps[] = {{Levels, true, 1}, {ToDoList, false, 1}, {Race, true, 1},       {Pause, false, 0},
               {Race, true, 1},   {Pause, false, 0},    {PrevState, false, 0}, {StartCounting, false, 1},
               {Race, true, 1},   {Finish, false, 1}};
  for (const auto& [state, music, scale] : steps) {
    // A new coin before each state makes a missed save visible after the kill: the total is 10
    // only if the last change, to Finish, was saved too.
    ++progress().game().currency;
    enter(state);
    EXPECT_EQ(Audio::isBackgroundMusicPlaying(), music) << stateName(state);
    EXPECT_EQ(world().time.scale, scale) << stateName(state);
  }
  EXPECT_TRUE(Audio::IsSoundPlaying("game_finish_intro"));
  play("kill");
  EXPECT_EQ(progress().game().currency, std::ssize(steps));
}

TEST_F(GameManagerTest, TheLoadingSceneShowsForASecondEvenFromAPauseAndLoadsOnce) {
  int loads = 0;
  scenes().loaded.add(&manager(), [&](const std::string& name) { loads += name == "probe"; });
  progress().levels().active_pack = 5;
  // Pause sets the time scale to 0, so a loading delay counted in scaled time would never end.
  enter(Pause);
  manager().LoadLevel("probe", true);
  play("wait 0.5\nexpect text levelLabel \"Level 46\"\nexpect visible nemesisText\nexpect hidden egyptText");
  manager().LoadLevel("probe", true);
  // The loading scene must still show 1.4 seconds after the first request and 0.9 after the
  // repeat; the target is due within 0.2 more. The last 2 seconds leave time for an unwanted
  // second load to be counted.
  play("wait 0.9\nexpect scene Preloader\nwait 0.2\nexpect scene probe\nwait 2\nallow \"nowhere scene doesn't "
       "exists!\"");
  EXPECT_EQ(loads, 1);

  // An unknown scene leaves both the current scene and the recorded next one as they were.
  manager().LoadLevel("nowhere", true);
  play("wait 0.1\nexpect scene probe");
  EXPECT_EQ(manager().nextScene(), "probe");
}

TEST_F(GameManagerTest, AnAdvertThatEndsAtOnceDoesNotLeaveTheGameSilent) {
  enter(Levels);
  GameManager::PauseAudio();
  // Shows that a pause alone silences the music within this wait; without that, the final check
  // would say nothing about the resume.
  play("wait 1.1");
  EXPECT_FALSE(Audio::isBackgroundMusicPlaying());
  GameManager::PauseAudio();
  GameManager::ResumeAudio();
  play("wait 2");
  EXPECT_TRUE(Audio::isBackgroundMusicPlaying());
}

TEST_F(GameManagerTest, OnlyTheReturnToTheForegroundCancelsTheReminders) {
  const auto pending = [this] { return exists(session.dataDir() / "reminders.txt"); };
  NotificationsWrapper::ScheduleLocalNotification(7, "Rivetmaw", "Come back", 3600, true);
  play("focus off\nwait 0.1\nfocus on\nwait 0.1\nwindow hidden\nwait 0.1");
  EXPECT_TRUE(pending()) << "neither the focus nor going to the background cancels them";
  play("window shown\nwait 0.1");
  EXPECT_FALSE(pending());
}

TEST_F(GameManagerTest, TheBackKeyActsByState) {
  BackKeyProbe& probe = *findComponent<BackKeyProbe>();
  const std::pair<GameManager::gameState, std::string> cases[] = {
      {MainPreloader, ""}, {ToDoList, "start"}, {StartCounting, "pause"}, {Race, "pause"}, {Pause, ""}};
  for (const auto& [state, heard] : cases) {
    enter(state);
    play("key Escape");
    // Taking the text out empties it for the next state, so calls from two rounds cannot mix.
    EXPECT_EQ(std::exchange(probe.heard, {}), heard) << stateName(state);
  }
  enter(Finish);
  // In Finish an open panel must take the key; the short wait would let an unwanted scene change
  // appear.
  probe.panelOpen = true;
  play("key Escape\nwait 0.1\nexpect scene probe");
}

TEST_F(GameManagerTest, TheQuitWindowOpensOnAFreeMapOnceTheTutorialIsDone) {
  enter(Levels);
  // The two obstacles are tried in turn: first the tutorial is not done, then it is done but
  // OpenWindow is set.
  play("key Escape\nwait 0.5\nexpect hidden _btnYes");
  progress().tutorial().p_tutorShop = 1;
  progress().settings().OpenWindow = true;
  play("key Escape\nwait 0.5\nexpect hidden _btnYes");
  progress().settings().OpenWindow = false;
  // Holding the key for a second must count as one press, or the window would close again. The
  // next press closes it and the third opens it.
  play(R"(key Escape down
          wait 1
          expect visible _btnYes
          key Escape up
          key Escape
          until hidden _btnYes 1
          key Escape
          until visible _btnYes 1)");
  EXPECT_FALSE(world().quitRequested());
  findObject("_btnYes")->get<ui::Button>()->click();
  EXPECT_TRUE(world().quitRequested());
}

TEST_F(GameManagerTest, TheNoVideoPopupRunsTheLatestActionOnce) {
  enter(Finish);
  std::string ran;
  NoVideoAvailable::Show([&] { ran += "first "; });
  // The second call shares the popup of the first and replaces its action, so "first" must never
  // run.
  NoVideoAvailable::Show([&] { ran += "second "; });
  EXPECT_EQ(findComponents<NoVideoAvailable>().size(), 1u);
  play("until visible btnOk\nkey Escape down\nwait 0.2\nkey Escape up\nexpect scene probe");
  // The flag is already clear although the dismissed popup has not gone yet.
  EXPECT_FALSE(progress().settings().OpenWindow);

  // Asked for while the last one is still on its way out.
  NoVideoAvailable::Show([&] { ran += "third"; });
  play("wait 1\ntap btnOk\nwait 0.5");
  EXPECT_EQ(ran, "second third");
  EXPECT_FALSE(findComponent<NoVideoAvailable>());

  NoVideoAvailable::Show();
  scenes().load("probe");
  play("wait 0.1");
  EXPECT_FALSE(progress().settings().OpenWindow) << "a scene change took the popup with it";
}

} // namespace
} // namespace rivet
