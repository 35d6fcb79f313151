/*
 * Finishes races and checks what remains of the result after the game is killed, the window is
 * left or a video is watched: coins, level flags, ghost, losing streak, tournament and challenge.
 * The usual path is open(), a note of the balance, go(), some coins, and finish(), which carries
 * the truck over the line; then a script handles the result window. A "kill" before the checks
 * makes them read what had been saved by that moment.
 */
#include "RaceInterfaceTest.h"

#include "app/config/PriceConfig.h"
#include "engine/storage/Preferences.h"
#include "race/LevelBooster.h"
#include "rewards/RateUs.h"

namespace rivet {
namespace {

class Result : public RaceInterfaceTest {
protected:
  // The stored ghost run of location 1, level 2, so it suits only tests that race that level.
  static std::string ghost() { return preferences().text("1_2_0"); }
};

TEST_F(Result, SurvivesBeingKilledAtOnce) {
  open();
  const int before = progress().game().currency;
  go();
  race().OnCoinsAdd(40);
  // Mission and target are replaced before finish(), so that the 40 coins just added meet the
  // mission exactly.
  race().levelData.mission = SerializableClasses::LevelData::Mission::Coins;
  race().levelData.target = 40;
  finish();
  // The reward is cut to whole coins, as it is when it is paid.
  const int earned = 40 + 78 + int(race().levelData.reward);
  // Nothing runs between the finish and the kill, so the coins, flags, open level and ghost must
  // have been saved at the line, not when the window is closed.
  play("kill");
  EXPECT_EQ(progress().game().currency, before + earned);
  EXPECT_EQ(progress().game().statistics.coinsEarned, 40);
  const ProgressManager::LevelInfo& level = progress().levels().Pack(1).Level(2);
  EXPECT_TRUE(level.isComplete && level.isFirstPlace && level.isMissionWin);
  EXPECT_TRUE(progress().levels().Pack(1).Level(3).isOpen);
  EXPECT_NE(ghost(), "");
}

TEST_F(Result, NothingIsLostWhenKilledOnTheResultWindow) {
  // As it opens, while it counts up, and once it has finished.
  const char* moments[] = {"until visible ResultWindow/panel", "until text Caption \"Victory!\"\nwait 1",
                           "until pressable ResultResume\nwait 4"};
  // Each moment gets the next level, 2, 3 and 4, so every race is a first win and not a repeat
  // that pays less.
  for (int level = 2; const char* moment : moments) {
    SCOPED_TRACE(moment);
    session.reopen();
    open(1, level++);
    const int before = progress().game().currency;
    go();
    race().OnCoinsAdd(25);
    finish();
    // Read before the window starts counting up, as this is the full sum that must survive at
    // whichever moment the game is killed.
    const int earned = model().T_total;
    EXPECT_GT(earned, 25);
    play(fmt::format("{}\nkill\nstart Levels", moment));
    EXPECT_EQ(progress().game().currency, before + earned);
    play("expect text _txtCoins \"" + std::to_string(before + earned) + "\"");
  }
}

TEST_F(Result, ExtraCoinsTakenDuringTheCountUpAreShownAndSaved) {
  open();
  const int before = progress().game().currency;
  go();
  race().OnCoinsAdd(310);
  finish();
  // 388 is the 310 coins collected plus 78 more; the bonus is a percentage of that sum in whole
  // coins.
  const int credited = 388 + 388 * PriceConfig::instance().timers.resultBonusPercents / 100;
  play("until visible ResultVideoAd");
  // A video that pays at once, unlike the stand-in, which outlasts the count-up.
  model().pVideoAd = InterfaceModel::VideoAdType::Percents;
  model().OnRewardedVideoClosed(true);
  // The callback comes a second time on purpose: the bonus must still be credited once.
  model().OnRewardedVideoClosed(true);
  play(fmt::format("wait 5\nexpect text totalCount \"{}\"\nexpect hidden ResultVideoAd\nkill", credited));
  EXPECT_EQ(progress().game().currency, before + credited);
  EXPECT_TRUE(preferences().has("resultLastVideoAd"));
}

TEST_F(Result, AWreckKeepsTheGhostAndTheCurrentLevel) {
  open();
  go();
  finish();
  const std::size_t toTheLine = ghost().size();
  play("wait 3.1\nuntil pressable ResultResume");
  const std::string stored = ghost();
  // The stored run keeps growing after the line is crossed, so the copy to compare with is taken
  // only when the result window can be left.
  EXPECT_GT(stored.size(), toTheLine);

  play("tap ResultRestart\nuntil state ToDoList");
  go();
  play(R"(wreck
          press revive/panel/_close
          until pressable ResultResume
          expect text Caption "Defeat"
          expect hidden CupObj
          tap ResultResume
          until scene Levels)");
  // The wrecked run must not replace the stored one, which has to be the same to the last
  // character.
  EXPECT_EQ(ghost(), stored);
  EXPECT_EQ(progress().levels().active_level, 2);
  EXPECT_TRUE(LevelBooster::IsPreviousLost(1, 2));
}

TEST_F(Result, ALossCountsTowardsTheStreakButOnABossLevelSetsItsFlag) {
  for (const int level : {2, kBossLevel}) {
    open(1, level);
    go();
    play("wreck\npress revive/panel/_close\nuntil state Finish\nkill");
    // The streak reads 1 after both rounds, so the loss on the boss level shows in loseBoss and
    // not as a second step here.
    EXPECT_EQ(progress().game().losePodryad, 1);
    EXPECT_EQ(progress().game().loseBoss, level == kBossLevel);
  }
}

TEST_F(Result, NextMovesOneLevelAndTheFirstOneShowsNoAdvert) {
  open(1, 5);
  go();
  finish();
  EXPECT_TRUE(RateUs::previousSuccessLevelAndFirstWin());
  // A rating that is due would hold the advert back by itself, so the flag is cleared to leave the
  // first Next as the only reason for its absence.
  RateUs::SetPreviousSuccessLevelAndFirstWin(false);
  // The repeated taps come while the window is already being left; they must neither skip a
  // further level nor restart this one.
  play("press ResultResume\ntap ResultResume\ntap ResultRestart\nwait 0.1\nexpect hidden interstitial_ad");
  play("until scene Levels 3\nrestart");
  EXPECT_EQ(progress().levels().active_level, 6);

  play("start 1_2");
  go();
  finish();
  play("press ResultResume\npress interstitial_ad/btnClose\nuntil scene Levels 3");
  EXPECT_EQ(progress().levels().active_level, 7);
}

TEST_F(Result, WhoIsSparedTheAdvertBehindNext) {
  const struct {
    bool buyer, booster, ratingDue, always, advert;
  } cases[] = {{false, false, false, false, true},
               {true, false, false, false, false},
               {false, true, false, false, false},
               {false, false, true, false, false},
               {true, true, true, true, true}};
  // Being a buyer, having used the booster or having a rating due each spares the player the
  // advert, but the setting that shows it all the time outweighs the three together, as the last
  // case shows.
  for (const auto& [buyer, booster, ratingDue, always, advert] : cases) {
    session.reopen();
    open();
    // Set by hand, because the first Next of a new session would show no advert whatever the case
    // says.
    progress().game().ShowIterstitial = true;
    progress().review().atLeastOnePurchase = buyer;
    progress().settings().InterShowAllTime = always;
    RateUs::SetPreviousSuccessLevelAndFirstWin(ratingDue);
    play(booster ? "press btnBoosterVideo\nuntil state Race" : "press ToDoResume\nuntil state Race");
    finish();
    play("press ResultResume");
    play(advert ? "press interstitial_ad/btnClose\nuntil scene Levels 3" : "until scene Levels 3");
    EXPECT_FALSE(progress().game().useBoosterVideo);
  }
}

TEST_F(Result, TheLastTournamentTrophyWinsTheTournament) {
  open(kTournamentLocation, kBossLevel);
  for (int level = 1; level <= kBossLevel; ++level)
    progress().levels().Pack().Level(level) = {true, true, true, level < kBossLevel};
  go();
  finish();
  play("until visible ResultRestartADS\nexpect hidden ResultRestart\nkill");
  EXPECT_EQ(preferences().integer("TournamentWon"), 1);
  EXPECT_EQ(preferences().integer("CompleteWorld5"), 1);
}

TEST_F(Result, AChallengeShowsItsProgressAndLeavesTheLevelAlone) {
  play("given challenge 120 500");
  open();
  go();
  // 120 from the setup and 380 now make exactly the 500 asked for.
  race().OnCoinsAdd(380);
  play(R"(wait 0.02
          expect text Coin "500/500"
          expect hidden positionLable
          tap btnPause
          until visible Pauseresume
          expect text LocationText "Weekly challenge"
          expect text chalngesssTEXTpause "500/500"
          expect text chalngesssTEXTpause2 "Collect 500 coins"
          expect hidden PauseRestert
          tap Pauseresume)");
  finish();
  play(R"(until visible ResultResumeChallengs
          expect text TextCHALENDG "500/500"
          expect visible prize/fuel
          wait 4
          expect hidden CupObj
          expect hidden ResultVideoAd
          expect text totalCount "380")");
  // A challenge borrows the level's track only: its flags and the coin statistics stay as they
  // were, and the total shown is just the 380 collected.
  EXPECT_FALSE(progress().levels().Pack(1).Level(2).isComplete);
  EXPECT_EQ(progress().game().statistics.coinsEarned, 0);
}

} // namespace
} // namespace rivet
