/*
 * Checks how progress travels between machines through a cloud folder: a finished race writes the
 * copy, and entering the map offers it when it is better than what the machine has. Machines
 * follow one another on the same folder, each with fresh data of its own, so the next can find
 * what the last one uploaded. The tests work through the screens and through the files themselves,
 * replacing or damaging the copy in between. A last test covers achievements and leaderboards,
 * which are kept across a restart.
 */
#include "app/GameEnergyLogic.h"
#include "app/GameManager.h"
#include "app/ProgressManager.h"
#include "engine/core/Content.h"
#include "engine/core/Scenes.h"
#include "engine/net/Json.h"
#include "engine/render/Bitmap.h"
#include "engine/storage/Files.h"
#include "services/cloud/GameCenterWrapper.h"
#include "support/PlayTest.h"

namespace rivet {
namespace {

using testing::HasSubstr;

/// Machines, one after the other, that share a cloud folder.
class CloudSaveTest : public testing::Test {
protected:
  // The old session ends before the new one begins. The settings file has to be in place before
  // the steps start the services, as it tells the machine where the folder is.
  void onANewMachine(const char* steps) {
    machine.emplace();
    ASSERT_TRUE(writeFileWhole(machine->dataDir() / "services.toml", "cloud.folder = '" + cloud.path().string() + "'"));
    play(steps);
  }

  void play(const std::string& steps) { playtest::playScript(*machine, steps, "step"); }
  /// As after a race, which is when the cloud copy is written.
  void finishARace() { play("press enterFinish\npress enterMap\nwait 1"); }
  void uploadLevelTwelve() {
    onANewMachine("given reached 2 3\ngiven coins 900\ngiven fuel 7\ngiven truck 1\nstart Services\nwait 0.1");
    finishARace();
  }
  static bool isAsking() { return !playtest::findVisible({"goPanel1"}).empty(); }
  std::string copy() const { return readFile(cloud.path() / "md.save").value_or(""); }
  void replaceCopy(const std::string& text) const { ASSERT_TRUE(writeFileWhole(cloud.path() / "md.save", text)); }

  // Declared before machine and so destroyed after it: the folder outlives the last session.
  TemporaryFolder cloud;
  std::optional<playtest::Session> machine;
};

TEST_F(CloudSaveTest, ProgressIsOfferedOnTheMapAndRestored) {
  uploadLevelTwelve();
  EXPECT_EQ((*Json::parse(*readFile(cloud.path() / "md.json")))["description"].text(),
            "Saved game at 2026-03-02 12:00:00");

  onANewMachine("start Services\nwait 2\nexpect hidden goPanel1\npress enterMap\nwait 1");
  play(R"(expect text txtLevel "12"
          expect text txtCoins "900"
          press pane_cloud_progress/yes
          until scene Preloader 1)");
  EXPECT_EQ(GameEnergyLogic::instance().Energy(), 7);

  // Once restored, the local progress is no worse than the copy, so it is not offered again.
  play("kill\nstart Services\npress enterMap\nwait 1");
  EXPECT_FALSE(isAsking());
  EXPECT_EQ(progress().game().currency, 900);
  EXPECT_TRUE(progress().game().boughtCars[1]);
  EXPECT_TRUE(progress().levels().Pack(2).Level(3).isOpen);
}

TEST_F(CloudSaveTest, TheCoverShowsTheScreenThatWasLeftAndNotTheMapsFade) {
  onANewMachine("given veteran\nstart Services\nwait 0.1\npress enterFinish");
  GameManager::instance().LoadLevel("Levels", true);
  play("until state Levels");
  const auto cover = Bitmap::decode(readFile(cloud.path() / "md.png").value_or(""));
  ASSERT_TRUE(cover);
  EXPECT_EQ(cover->size, IVec2(1024, 700));
  // The middle of 1024 x 700 is (512, 350). A black fade would leave the blue there at 0.
  EXPECT_GT(cover->at(512, 350).b, 0);
}

TEST_F(CloudSaveTest, NothingIsWrittenOrCountedAsAskedUntilTheAnswerAndDecliningKeepsTheLocalProgress) {
  uploadLevelTwelve();
  const std::string better = copy();
  onANewMachine("given coins 5");
  // The question is left unanswered twice. A finished race must then neither write 5 coins over
  // the better copy nor keep the second run from asking.
  for (int run = 0; run < 2; ++run) {
    play("restart\nstart Services\nwait 0.1");
    finishARace();
    play("key Escape\nwait 1\nexpect hidden pane_quit");
    EXPECT_TRUE(isAsking());
    EXPECT_EQ(copy(), better);
  }

  play("press pane_cloud_progress/no\nkill\nstart Services\nwait 0.1");
  finishARace();
  EXPECT_FALSE(isAsking());
  EXPECT_EQ(progress().game().currency, 5);
  EXPECT_FALSE(progress().levels().Pack(2).isOpen);
  EXPECT_THAT(copy(), HasSubstr("<currency>5</currency>"));
}

TEST_F(CloudSaveTest, OnlyAHigherLevelOrMoreCoinsIsOffered) {
  uploadLevelTwelve();
  // The copy holds level 3 of pack 2 and 900 coins, and being ahead in one of them is enough: 900
  // beats 899 although the local level is higher, and level 3 beats 2 although the local coins are
  // 9000.
  const std::pair<const char*, bool> locals[] = {{"given reached 2 3\ngiven coins 900", false},
                                                 {"given reached 2 5\ngiven coins 900", false},
                                                 {"given reached 2 5\ngiven coins 899", true},
                                                 {"given reached 2 2\ngiven coins 9000", true}};
  for (const auto& [local, offered] : locals) {
    onANewMachine(local);
    play("start Services\npress enterMap\nwait 1");
    EXPECT_EQ(isAsking(), offered) << local;
  }
}

TEST_F(CloudSaveTest, AStoresOwnCopyIsOfferedOnlyWhenProgressHasBeenLost) {
  // Coins that were spent, from 900 down to 400, are no loss, even though the copy then holds
  // more. Emptied game or level data is one.
  const std::pair<void (*)(), bool> changes[] = {
      {[] { progress().game().currency -= 500; }, false},
      {[] { progress().game() = {}; }, true},
      {[] { progress().levels() = {}; }, true},
  };
  for (const auto& [change, offered] : changes) {
    // An empty copy may be written over, so this pass starts without an offer left by the one
    // before.
    replaceCopy("");
    uploadLevelTwelve();
    progress().game().statistics.coinsEarned = 900;
    finishARace();
    change();
    play("restart\nstart Services\npress enterMap\nwait 1");
    EXPECT_EQ(isAsking(), offered);
  }
}

TEST_F(CloudSaveTest, ADamagedCopyOffersNothingAndAWildOneIsBroughtIntoRange) {
  uploadLevelTwelve();
  const std::string whole = copy();
  const auto changed = [&whole](const std::string& from, const std::string& to) {
    // If the text to change were absent, find() would give npos and replace() would throw, so a
    // changed format cannot turn this into a test of an intact copy.
    return std::string(whole).replace(whole.find(from), from.size(), to);
  };
  for (const std::string& damaged :
       {whole.substr(0, whole.size() / 2), changed("<currency>900", "<currency>lots"),
        std::string("<CloudProgress><game><currency>900</currency></game></CloudProgress>")}) {
    replaceCopy(damaged);
    onANewMachine("start Services\npress enterMap\nwait 1");
    EXPECT_FALSE(isAsking());
  }

  // The truck number is out of range but the copy is readable, so it is still offered. The number
  // is corrected and the coins survive.
  replaceCopy(changed("<activeCar>1<", "<activeCar>77<"));
  onANewMachine("start Services\npress enterMap\npress pane_cloud_progress/yes");
  EXPECT_EQ(progress().game().currency, 900);
  EXPECT_LT(progress().game().activeCar, kTruckCount);
}

TEST_F(CloudSaveTest, ACopyThatCannotBeReadWholeIsNotWrittenOver) {
  uploadLevelTwelve();
  const std::string whole = copy();
  // Four MiB of blanks, a copy short of its last 40 characters, and one that is well formed but
  // nearly bare. Unlike an empty copy, these must stay byte for byte as they are, even after a
  // race.
  for (const std::string& unread : {std::string(4 << 20, ' '), whole.substr(0, whole.size() - 40),
                                    std::string("<CloudProgress><game/></CloudProgress>")}) {
    replaceCopy(unread);
    onANewMachine("start Services\nwait 0.1");
    finishARace();
    EXPECT_FALSE(progress().game().foundProgress);
    EXPECT_EQ(copy(), unread) << "a copy that was not read whole is written over";
  }
}

TEST_F(PlayTest, AchievementsAreWonAtTheirThresholdAndOnlyTheBestScoreIsKept) {
  play("start Services");
  using enum GameCenterWrapper::AchievementType;
  GameCenterWrapper::AchievementUpdate(ROCKETEER, 100);
  GameCenterWrapper::AchievementUpdate(HUNTER, 999);
  GameCenterWrapper::LeaderboardKillsSubmit(40);
  GameCenterWrapper::LeaderboardKillsSubmit(12);
  play(R"(restart
          start Services
          press achievements
          until visible achievement_rocketeer/won
          expect visible achievement_hunter/locked
          expect text total "1/18"
          press achievements_screen/btnClose
          press leaderboards
          until text leaderboard_kills/plate/score "40"
          expect text leaderboard_coins/plate/score "0")");

  // Given its own threshold, each of the 18 counts as won, and the one won earlier is not counted
  // twice.
  for (const auto& achievement : GameCenterWrapper::achievements())
    GameCenterWrapper::AchievementUpdate(achievement.Type, achievement.Value);
  play("key Escape\npress achievements\nuntil text total \"18/18\" 1");
}

} // namespace
} // namespace rivet
