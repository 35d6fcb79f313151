/*
 * The daily bonus is collected through its window's model and then read back through DailyBonus
 * after a restart. Stored dates in other forms are checked through preferences.
 */
#include "rewards/DailyBonus.h"
#include "engine/storage/Dates.h"
#include "engine/storage/Preferences.h"
#include "rewards/DailyBonusCanvasModel.h"
#include "rewards/RewardsTest.h"

namespace rivet {
namespace {

using DailyBonusTest = RewardsTest;

TEST_F(DailyBonusTest, PaysOnlyWhenDueAndOnce) {
  play("clock 90000\nstart Levels\nuntil visible buttonCollect");
  int notices = 0;
  DailyBonus::OnCollected().add([&notices] { ++notices; });
  DailyBonusCanvasModel::instance()->Collect();
  DailyBonusCanvasModel::instance()->Collect();
  EXPECT_EQ(notices, 1);
  killAndOpen();
  EXPECT_EQ(coins(), 250);
  EXPECT_FALSE(DailyBonus::isAvailable());

  EXPECT_EQ(progress().notifications().GetNotificationId("dailyBonusNotification"), 1);
  DailyBonus::ResetAllNofifications();
  EXPECT_EQ(progress().notifications().GetNotificationId("dailyBonusNotification"), -1);
}

TEST_F(DailyBonusTest, ReadsForeignStampsAndReplacesBrokenOnes) {
  // The Cyrillic mark stands for the afternoon, so 07:30 must be read as 19:30.
  preferences().setText("lastCollected", "2026.03.01 07:30:00 ПП");
  EXPECT_EQ(formatGeneralDate(DailyBonus::lastCollectedDB()), "2026-03-01 19:30:00");

  // A stamp that cannot be read leaves about ten minutes to wait, and the run of 4 days starts
  // again at 1.
  preferences().setText("lastCollected", "yesterday");
  preferences().setInteger("daysRunning", 4);
  EXPECT_NEAR(DailyBonus::secondsLeft(), 600, 1);
  EXPECT_EQ(DailyBonus::daysRunning(), 1);
}

} // namespace
} // namespace rivet
