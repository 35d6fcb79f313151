/*
 * The tests cover the daily and weekly missions of the map's window and the challenges of the
 * Challenges scene, which share the records kept in the settings. Most set up counters or crystals
 * there, act through the window or a race, and then compare coins, fuel, crystals and levels.
 * Records are changed before the window opens or a race starts, and a kill before the final
 * comparison shows that a payment was saved at once.
 */
#include "app/GameEnergyLogic.h"
#include "engine/ui/Button.h"
#include "rewards/NewMissionController.h"
#include "rewards/RewardsTest.h"
#include "rewards/missions/ChallengesConfig.h"
#include "rewards/missions/ChallengesController.h"
#include "rewards/missions/ChallengesItem.h"
#include "rewards/missions/NewMissionItem.h"
#include "rewards/missions/NewMissionsConfigs.h"

#include <set>

namespace rivet {
namespace {

using missions::Period;
using missions::Reward;
using missions::Type;

class MissionsTest : public RewardsTest {
protected:
  void open() { play("start Levels\npress _btnMissions\nuntil visible Day1"); }
  static NewMissionController& window() { return *findComponent<NewMissionController>(); }

  // Counts the distinct values of one field over the daily records, so 3 means that the three
  // missions all differ in it.
  template <class Field> static std::size_t different(Field missions::Record::*field) {
    std::set<Field> values;
    for (const missions::Record& record : settings().dailyChal)
      values.insert(record.*field);
    return values.size();
  }

  /// From the loading scene back to the map.
  void race() {
    play("until state ToDoList\npress ToDoResume\ndrive skilled\npress ResultResumeChallengs\nuntil scene Levels");
  }
};

TEST_F(MissionsTest, ASetLastsADayAndCrystalsAWeek) {
  // A weekly date that cannot be read starts a new week when the window opens, which clears the 70
  // crystals.
  settings().TimerWeek = "not a date";
  settings().CrystalCountHave = 70;
  open();
  EXPECT_EQ(settings().CrystalCountHave, 0);
  settings().CrystalCountHave = 40;
  // Each round lasts 25 hours: the changed counter must survive the first 23 and be gone after 2
  // more. The seventh round starts at 150 hours, still inside the week of 168, so the 40 crystals
  // are there.
  for (int day = 1; day <= 7; ++day) {
    EXPECT_EQ(different(&missions::Record::MT), 3u);
    EXPECT_EQ(settings().CrystalCountHave, 40);
    settings().dailyChal[1].makeFlip = 1;
    play("clock 82800\nwait 0.1");
    EXPECT_EQ(settings().dailyChal[1].makeFlip, 1);
    play("clock 7200\nwait 0.1");
    EXPECT_EQ(settings().dailyChal[1].makeFlip, 0);
  }
  EXPECT_EQ(settings().CrystalCountHave, 0);
  // The week ran out during the seventh round's first step, at 173 hours. The new week began
  // there, and the 2 hours after it leave just under 166.
  play("expect text _txtWeeklyTimer \"165:59:59\"");
}

TEST_F(MissionsTest, AVideoBringsANewSet) {
  play("given missions 20");
  open();
  // Leaving the video early must change nothing, so the second mission can still be taken. Only
  // the video watched to its end brings a set that has yet to be started.
  play("tap _btnRefreshDailyMissions\nuntil visible video_ad\nkey Escape\nwait 1\nexpect visible Day2/_btnTake");
  play("tap _btnRefreshDailyMissions");
  watchVideo();
  play("expect visible Day1/_btnStart\nexpect visible Day2/_btnStart\nexpect text _txtHaveCrystal \"20\"");
}

TEST_F(MissionsTest, AMissionIsStartedRacedCountedAndPaid) {
  play("given missions 0\ngiven upgrades 3\ngiven no-interstitials");
  // One race is enough to finish the third mission from here.
  settings().dailyChal[2].collectedCoins = 1199;
  // Set so that the check after the start shows that a mission clears it.
  progress().levels().isTurnire = true;
  open();
  const int fuel = GameEnergyLogic::instance().Energy();
  play("tap Day3/_btnStart\nuntil scene 1_2");
  EXPECT_EQ(progress().levels().active_level, 2);
  EXPECT_FALSE(progress().levels().isTurnire);
  EXPECT_EQ(GameEnergyLogic::instance().Energy(), fuel);
  race();

  // Read after the race, so that the 1600 holds the two mission rewards and none of the race's own
  // coins.
  const int before = coins();
  play("press Day3/_btnTake\ntap Day2/_btnTake");
  killAndOpen();
  EXPECT_EQ(coins() - before, 1600);
  EXPECT_EQ(settings().CrystalCountHave, 25);
  play("key Escape\nuntil visible _btnMissions\nexpect hidden _objMissionAvalibl");
}

TEST_F(MissionsTest, AFlipsMissionRacesTheHarderLevelOnTheFirstTrack) {
  play("given reached 1 5\ngiven missions 0");
  settings().dailyChal[1].makeFlip = 0;
  open();
  play("tap Day2/_btnStart\nuntil scene 1_1");
  EXPECT_EQ(progress().levels().active_level, 8);
  EXPECT_EQ(settings().runningChallengeType(), Type::Flips);
  // The addresses are compared because the running challenge must be the stored record itself,
  // where the race's counts are kept, and not a copy with equal values.
  EXPECT_EQ(&settings().runningChallenge(), &settings().dailyChal[1]);
}

TEST_F(MissionsTest, AMissionInAnyLocationOpensNoLevelAndLeavesTheTruck) {
  play("given reached 6 1\ngiven truck 1\ngiven upgrades 5\ngiven missions 0");
  for (int location = 1; location <= kLocationCount; ++location) {
    SCOPED_TRACE(location);
    play("restart\ngiven no-interstitials\ngiven no-videos\nstart Levels\nwait 2");
    // A copy, taken before the race, so that a level opened by the race would show as a
    // difference.
    const auto before = progress().levels()._pack;
    const auto type = Type(location % missions::kTypeCount);
    missions::Record& mission = missions::record(Period::Day);
    mission = {};
    mission.MT = type;
    // A target this high keeps the mission from being finished by the race.
    mission.kilkist = 100'000;
    missions::startRace({Period::Day, 0, type, location, missions::levelFor(type)});
    race();
    play("wait 2");
    EXPECT_TRUE(progress().levels()._pack == before);
    EXPECT_EQ(progress().game().activeCar, 1);
  }
}

TEST_F(MissionsTest, RewardsPayOnlyWhenDueAndOnce) {
  play("given missions 140");
  open();
  // The clicks go straight to the button while 140 crystals are too few, so the handler itself
  // must refuse them.
  for (int press = 0; press < 2; ++press)
    window()._btnTakeWeeklyMission->click();
  EXPECT_FALSE(progress().game().boughtCars[5]);
  // The second mission is taken twice, yet the total stays at 600. The crystals of these missions
  // also make the weekly reward due.
  for (NewMissionItem* row : {window().Day1, window().Day2, window().Day2, window().Day3})
    row->Take();
  EXPECT_EQ(coins(), 600);

  play("tap _btnTakeWeeklyMission");
  window()._btnTakeWeeklyMission->click();
  play("kill");
  EXPECT_TRUE(progress().game().boughtCars[5]);
  EXPECT_EQ(coins(), 600);
  EXPECT_EQ(settings().CrystalCountHave, 0);

  // The truck is already owned by now, so the weekly prize is 10000 coins instead: 600 + 10000 =
  // 10600.
  play("given missions 150");
  open();
  play("expect text _txtWeeklyWin \"+10000\"\ntap _btnTakeWeeklyMission");
  EXPECT_EQ(coins(), 10600);
}

TEST_F(MissionsTest, ATargetOfNothingIsReached) {
  NewMissionsConfigs::instance() = {};
  open();
  play("expect visible Day1/_btnTake");
  // With a target of zero the share must be 1, not the result of dividing zero by zero.
  EXPECT_EQ(missions::share(0, 0), 1);
}

TEST_F(MissionsTest, ChallengesGrowWithTheLocationAndThePeriod) {
  const ChallengesConfig config{.Kilcist{.CoinsColl = 10}, .Coefficient{0.5f, 2, 9}, .reward{101, 10, 1, 200, 300}};
  EXPECT_EQ(config.rewardFor(Reward::Coin, Period::Day, 3), 252);
  EXPECT_EQ(config.rewardFor(Reward::Coin, Period::Week, 5), 800);
  EXPECT_EQ(config.rewardFor(Reward::Fuel, Period::Day, 6), 30);
  EXPECT_EQ(config.rewardFor(Reward::Spin, Period::Week, 6), 3);
  EXPECT_EQ(config.targetFor(Type::Coins, Period::Month, 2), 105);
  // At location 0 a daily target stays at its base of 10.
  EXPECT_EQ(config.targetFor(Type::Coins, Period::Day, 0), 10);
}

TEST_F(MissionsTest, EveryDaysChallengesDifferAndEachKindOfRewardIsPaidOnce) {
  play("given fuel 200\nstart Challenges\nwait 0.1");
  Object& screen = findComponent<ChallengesController>()->object();
  for (int day = 0; day < 40; ++day) {
    // The day passes while the screen is off, so the new set is drawn as the screen is switched on
    // again.
    screen.setActive(false);
    session.moveClock(90000);
    screen.setActive(true);
    EXPECT_EQ(different(&missions::Record::MT), 3u);
    EXPECT_EQ(different(&missions::Record::RT), 3u);
    EXPECT_NE(settings().weekChal.MT, settings().monthChal.MT);
  }

  // Fills the counter that belongs to each record's own type up to its target, so that all three
  // can be taken.
  for (missions::Record& record : settings().dailyChal)
    record.counter(record.MT) = record.kilkist;
  play("restart\nstart Challenges\nwait 0.5");
  // Each reward is tapped twice, and the first once more after the kill. The sums still show one
  // payment of each kind: 400 coins, fuel from 200 to 210, and one spin.
  play("tap Day1/Go\ntap Day1/Go\ntap Day2/Go\ntap Day2/Go\ntap Day3/Go\ntap Day3/Go");
  play("key Escape\nwait 2\nexpect scene Challenges");
  killAndOpen("Challenges");
  play("wait 0.5\ntap Day1/Go\nexpect visible Day1/Go/done\nkey Escape\nuntil scene Levels");
  EXPECT_EQ(coins(), 400);
  EXPECT_EQ(GameEnergyLogic::instance().Energy(), 210);
  EXPECT_EQ(progress().game().freespins, 1);
}

TEST_F(MissionsTest, AWeeklyChallengeIsRacedWithoutAVideoAndPaid) {
  play("given missions 0\ngiven upgrades 3\ngiven no-interstitials");
  // A target of 5 coins is met in a single race.
  settings().weekChal = {.MT = Type::Coins, .revard = 2500, .kilkist = 5};
  play("start Challenges\npress Week1/Go\nuntil scene 1_2 2");
  EXPECT_EQ(progress().levels().active_level, 6);
  race();
  const int before = coins();
  play("restart\nstart Challenges\nuntil visible Week1/Go/take/label\ntap Week1/Go");
  EXPECT_EQ(coins() - before, 2500);
}

} // namespace
} // namespace rivet
