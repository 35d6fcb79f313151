/*
 * Ranks three bare objects by their x against a finish at 40, moving them by hand and running
 * frames, and reads the outcome from a diary of callbacks. The last test checks the stored list of
 * lost levels across restarts.
 */
#include "engine/storage/Preferences.h"
#include "race/LevelBooster.h"
#include "race/RaceManagerBase.h"
#include "support/WorldTest.h"

namespace rivet {
namespace {

// Writes down every change of place and the end of the race in order, after the base class has
// handled the end.
struct Referee : RaceManagerBase {
  std::string diary;

  void OnPositionChanged() override { diary += std::to_string(position) + ' '; }
  void OnLose() override {
    RaceManagerBase::OnLose();
    diary += "lost";
  }
  void OnFinish() override {
    RaceManagerBase::OnFinish();
    diary += "finished";
  }
};

class RankingTest : public WorldTest {
protected:
  RankingTest() {
    race.Init(player, addObject("finish", {40, 0}), std::array{&first, &second});
    race.isStarted = true;
  }

  void stand(float playerX, float firstX, float secondX) {
    player.setPosition({playerX, 0});
    first.setPosition({firstX, 0});
    second.setPosition({secondX, 0});
    runFrames();
  }

  Object& player = addObject("player");
  Object& first = addObject("first");
  Object& second = addObject("second");
  Referee& race = addObject("race").add<Referee>();
};

TEST_F(RankingTest, AnOpponentPastTheLineStillCounts) {
  stand(0, 20, 10);
  // The first rival is beyond the line at 50 yet still ranks ahead, so the player moves from third
  // to second, not to first.
  stand(30, 50, 20);
  stand(41, 60, 30);
  EXPECT_EQ(race.diary, "3 2 finished");
  EXPECT_EQ(race.position, 2);
}

TEST_F(RankingTest, TheFinishIsSeenWhenARivalPassesInTheSameFrame) {
  stand(39, 38, 0);
  // The rival leads at 41, but the finish comes first and no 2 reaches the diary.
  stand(40.5f, 41, 0);
  EXPECT_EQ(race.diary, "1 finished");
}

TEST_F(RankingTest, ADestroyedTruckLoses) {
  stand(30, 20, 10);
  player.destroy();
  runFrames(2);
  EXPECT_EQ(race.diary, "1 lost");
  EXPECT_EQ(race.position, 0);
}

using LevelBoosterTest = WorldTest;

TEST_F(LevelBoosterTest, KeepsWholeEntriesOnTheDisk) {
  preferences().setText(LevelBooster::KEY, "1_10||odd");
  // The stored 1_10 begins with 1_1 but must not be taken for it, so whole entries are compared.
  EXPECT_FALSE(LevelBooster::IsPreviousLost(1, 1));
  LevelBooster::LevelLose(1, 1);
  LevelBooster::LevelLose(1, 1);
  killAndRestart();
  EXPECT_EQ(preferences().text(LevelBooster::KEY), "1_10|odd|1_1");
  LevelBooster::LevelWin(1, 10);
  killAndRestart();
  EXPECT_THAT(LevelBooster::LosedLevels(), testing::ElementsAre("odd", "1_1"));
}

} // namespace
} // namespace rivet
