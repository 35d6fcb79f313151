/*
 * The tests drive two settings screens, one opened over the map and one that is a scene of its
 * own, and check that what is chosen there takes effect and lasts. Most choose something, kill the
 * process and start again, so that a choice held only in memory would be lost. Language tests
 * compare the texts on the screen after a change with those of a fresh start. Loops over a flag
 * called second run the same steps on both screens.
 */
#include "app/Audio.h"
#include "app/config/PriceConfig.h"
#include "debug/DebugFacade.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Translations.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "rewards/RewardsTest.h"
#include "rewards/settings/SettingsRules.h"
#include "support/TestServer.h"

#include <set>

namespace rivet {
namespace {

using Velbrin::DebugModule::DebugFacade;

class SettingsTest : public RewardsTest {
protected:
  void open() { play("start Levels\npress _btnSettings\nuntil visible _btnGeneral"); }
  // This screen has its own widget names, so steps written for one screen do not work on the
  // other.
  void openSecond() { play("start Settings\npress btnSettings\nuntil visible btnCredits"); }
};

TEST_F(SettingsTest, TheChosenSchemeIsTheOneInTheNextRace) {
  const std::pair<const char*, const char*> schemes[] = {{"RightHanded", "RightHandControlls"},
                                                         {"Tilt", "TiltControlls"},
                                                         {"Extra", "ExtraControlls"},
                                                         {"LeftHanded", "LeftHandControlls"}};
  for (const auto& [name, layout] : schemes) {
    open();
    play(fmt::format("tap _btnControlls\ntap _btn{0}\nexpect visible _tog{0}", name));
    play("kill\nrace 1 2\npress ToDoResume\nuntil state Race");
    // Looks for all four layouts, so that a second one left in the race beside the chosen one also
    // fails.
    for (const auto& other : schemes)
      EXPECT_EQ(findObject(other.second) != nullptr, other.second == layout) << name << ", " << other.second;
    play("restart");
  }
}

TEST_F(SettingsTest, ExtraControlsLeaveTheRightHandedCardLitUntilACardIsChosen) {
  // Joins the lit cards in the order of this list, so the expected text must name them in that
  // order too.
  const auto lit = [] {
    std::string cards;
    for (const char* name : {"LeftControlls", "RightControlls", "TiltControlls", "ExtraControlls"})
      if (findObject(name)->get<ui::Toggle>()->isOn())
        cards += std::string(cards.empty() ? "" : " ") + name;
    return cards;
  };
  play("given controls extra");
  openSecond();
  play("tap btnControls\nuntil visible ExtraControlls");
  EXPECT_EQ(lit(), "RightControlls ExtraControlls");
  play("tap RightControlls");
  EXPECT_EQ(lit(), "RightControlls");
  // Choosing another card must also clear the extra flag, or both cards would be lit again the
  // next time.
  EXPECT_FALSE(settings().isExtraControlls);
  play("tap TiltControlls");
  EXPECT_EQ(lit(), "TiltControlls");
  EXPECT_TRUE(settings().isTilt);
}

TEST_F(SettingsTest, SwitchesAndConsentAreSavedAtOnce) {
  open();
  // Sound goes off and on again, so the last press must win: music and shadows end off, sound on.
  play("tap _btnMusicOff\ntap _btnSoundOff\ntap _btnShadowOff\ntap _btnSoundOn");
  play("tap _btnShowConcentForm\npress _yesGdprBtn\nwait 1\ntap _btnShowConcentForm\npress _noGdprBtn");
  play("expect scene Levels\nkill");
  EXPECT_EQ(settings().GDPRads, "0");
  // At this age the consent button must be hidden when the settings open again.
  settings().yourAge = 15;
  open();
  play("expect visible _objInactiveMusicOff\nexpect visible _objInactiveSoundOn\nexpect visible _objInactiveShadowOff");
  play("expect hidden _btnShowConcentForm");
  EXPECT_FALSE(Audio::musicEnabled());
}

TEST_F(SettingsTest, EachFlagChoosesItsLanguageForGood) {
  open();
  play("tap _btnLanguages\nexpect visible _objUSInactive");
  // Equal counts keep the loop below from passing while a supported language has no flag.
  ASSERT_EQ(options::flags().size(), supportedLanguages().size());
  for (const options::Flag& flag : options::flags()) {
    play(fmt::format("tap {}\nexpect visible {}", flag.button, flag.marker));
    EXPECT_EQ(translations().language(), flag.language);
    // The expected word is looked up after the press, so it is already in the new language.
    play(fmt::format("expect text _btnGeneral \"{}\"", translate("GENERAL")));
  }
  killAndOpen();
  // The flag pressed last in the loop is the one that must be kept.
  EXPECT_EQ(translations().language(), "uk");
}

TEST_F(SettingsTest, ALanguageChangeLeavesNoScreenInTheOldLanguage) {
  const auto readScreens = [this] {
    std::set<std::string> texts;
    const auto read = [&texts] {
      // Texts with a colon are left out because a countdown differs from one reading to the next.
      for (const ui::VisibleWidget& widget : ui::visibleWidgets())
        if (widget.text.find(':') == std::string::npos) // Not the running clocks.
          texts.insert(widget.text);
    };
    play("press _btnSettings");
    for (const std::string tab : {"_btnControlls", "_btnCredits", "_btnGeneral"}) {
      play("press " + tab);
      read();
    }
    // Closing the settings shows the map again, whose own texts must have changed as well.
    play("key Escape\nwait 1");
    read();
    for (const std::string opener : {"_btnMissions", "_btnSocial", "_btnFortune", "_btnGarage", "_btnPremiumShop"}) {
      play("press " + opener + "\nwait 1");
      read();
      play("key Escape\nwait 1");
    }
    return texts;
  };
  play("start Levels");
  const auto english = readScreens();
  play("press _btnSettings\npress _btnLanguages\npress _btnRU\nkey Escape\nwait 1");
  const auto changed = readScreens();
  // The restart builds the screens afresh in the saved language, which gives the texts that the
  // change without a restart must match.
  play("restart\nstart Levels");
  EXPECT_THAT(changed, testing::ContainerEq(readScreens()));
  EXPECT_NE(changed, english);
}

TEST_F(SettingsTest, EveryTextOnTheScreenChangesWithTheFlagPressed) {
  const auto onScreen = [] {
    // A multiset keeps repeated texts, so one of two equal labels left in the old language is
    // noticed.
    std::multiset<std::string> texts;
    for (const ui::VisibleWidget& widget : ui::visibleWidgets())
      if (!widget.text.empty())
        texts.insert(widget.text);
    return texts;
  };
  open();
  play("tap _btnLanguages\nwait 0.5");
  const auto english = onScreen();
  play("tap _btnRU");
  // Read with no wait after the press: the texts must change at once.
  const auto changed = onScreen();
  play("wait 0.5\nkill");
  open();
  play("tap _btnLanguages\nwait 0.5");
  EXPECT_THAT(changed, testing::ContainerEq(onScreen()));
  EXPECT_NE(changed, english);
}

TEST_F(SettingsTest, TheBackKeyLeavesTheConsentAsItWasAndTheSettingsOpen) {
  settings().GDPRads = "1";
  open();
  play("tap _btnShowConcentForm\nuntil pressable _noGdprBtn\nkey Escape\nwait 1");
  // Opening the form a second time shows that the key closed the form alone and left the settings
  // under it open.
  play("expect hidden _noGdprBtn\ntap _btnShowConcentForm\nuntil pressable _noGdprBtn");
  EXPECT_EQ(settings().GDPRads, "1");
}

TEST_F(SettingsTest, ResetAsksFirstAndLeavesANewGame) {
  for (const bool second : {false, true}) {
    // Set up again in each round, since the reset at the end of the first one wipes it.
    play("given veteran\ngiven reached 2 3\ngiven coins 900\ngiven fuel 3\ngiven preference Rated 1");
    second ? openSecond() : open();
    play(second ? "tap ResetBtn\npress ResetNoBtn" : "tap _btnResetGame\ntap _btnResetGameNo");
    EXPECT_EQ(coins(), 900);
    play(second ? "tap ResetBtn\npress ResetYesBtn" : "tap _btnResetGame\ntap _btnResetGameYes");
    // The kill shows that the reset itself was saved and not just applied in memory.
    play("until scene MainPreloader\nkill");
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(progress().game().energy, PriceConfig::instance().energy.maxValue);
    EXPECT_FALSE(progress().levels().Pack(2).isOpen);
    EXPECT_EQ(progress().tutorial().tutorRace(), 0);
    EXPECT_FALSE(preferences().has("Rated"));
  }
}

TEST_F(SettingsTest, TheTenthPressUnlocksTheDebugPanel) {
  for (const bool second : {false, true}) {
    second ? openSecond() : open();
    if (second)
      play("tap btnCredits");
    // The check comes before each press, so the panel must still be missing after nine presses and
    // be there after the tenth.
    for (int press = 0; press < 10; ++press) {
      EXPECT_FALSE(current<DebugFacade>());
      play(second ? "tap btnEmblem" : "tap _btnGeneral");
    }
    EXPECT_TRUE(current<DebugFacade>() && DebugFacade::CustomAction());
    // The restart lets the second round begin with the panel locked again.
    play("expect hidden btnBack\nrestart");
  }
}

TEST_F(SettingsTest, TheSecondScreenClosesPanelByPanelAndThenSaves) {
  settings().isSound = false;
  openSecond();
  EXPECT_FALSE(Audio::soundEnabled());
  // Each Escape closes one panel, first the controls and then the languages. The next one, after
  // the music switch, closes the main panel and stays in the scene.
  play("tap btnControls\ntap TiltControlls\nkey Escape\npress btnLanguage\npress de-DE\nkey Escape");
  play("press musicToggleUI\nkey Escape\nexpect hidden btnCredits\nexpect scene Settings\nkill");
  EXPECT_FALSE(settings().isMusic || settings().isSound);
  EXPECT_TRUE(settings().isTilt);
  play("start Settings\nwait 0.2");
  EXPECT_EQ(translations().language(), "de-DE");
  play("key Escape\nuntil scene Levels");
}

TEST_F(SettingsTest, TheSecondScreenOffersConsentByCountry) {
  // Of these replies only the first brings the offer. Another country, a missing field, an array
  // in place of an object and text cut short must each leave the button hidden.
  const std::pair<const char*, bool> replies[] = {{R"({"countryCode": "DE"})", true},
                                                  {R"({"countryCode": "GR"})", false},
                                                  {R"({"country": "DE"})", false},
                                                  {R"(["DE"])", false},
                                                  {R"({"countryCode": "DE)", false}};
  for (const auto& [reply, offered] : replies) {
    TestServer server(TestServer::Kind::Plain);
    server.answer("/json", reply);
    // The address is written before the restart, so that the game asks this server when the screen
    // opens.
    ASSERT_TRUE(writeFileWhole(session.dataDir() / "services.toml",
                               fmt::format("[addresses]\ngeolocation = '{}'", server.address())));
    play("restart");
    openSecond();
    awaitReplies([this] { session.frame(); });
    // The server is new in each round, so its count covers this opening of the screen alone.
    EXPECT_EQ(server.requests().size(), 1u);
    play(offered ? "press btnGDPR\npress _noGdprBtn" : "expect hidden btnGDPR");
  }
}

} // namespace
} // namespace rivet
