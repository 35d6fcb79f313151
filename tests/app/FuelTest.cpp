/*
 * Checks the fuel tank: refilling with time, bought fuel above the tank's size, the price of a
 * race and odd stored dates. The cases move wallTime instead of waiting, and call startStore after
 * a restart so that the logic begins again with the fixed prices.
 */
#include "app/GameEnergyLogic.h"

#include "app/ProgressManager.h"
#include "app/config/PriceConfig.h"
#include "support/WorldTest.h"

namespace rivet {
namespace {

using namespace std::chrono_literals;

class FuelTest : public WorldTest {
protected:
  /// A tank of 50, 5 a race and a unit in 3 minutes, whatever the game is tuned to.
  void startWith(int energy, std::string since) {
    progress().game().energy = energy;
    progress().game().lastAddedDate = std::move(since);
    startStore();
  }
  void startStore() {
    PriceConfig::instance().energy = {.eachStart = 5, .restoreTime = 3, .maxValue = 50};
    GameEnergyLogic::Reset();
    runFrames();
  }
  static GameEnergyLogic& fuel() { return GameEnergyLogic::instance(); }
};

TEST_F(FuelTest, ItRefillsAcrossARestartUpToTheTanksSize) {
  startStore();
  EXPECT_EQ(fuel().Energy(), 50) << "a new player has a full tank";
  ASSERT_TRUE(fuel().GetFuelForRace() && fuel().GetFuelForRace());
  // Two races took 10 of the 50 units, and 10 units at 3 minutes each make 30 minutes.
  EXPECT_EQ(fuel().nextFullBarrel(), wallTime + 30min);
  runFrames(2);
  EXPECT_EQ(fuel().FuelTimer, "02:59");
  EXPECT_EQ(progress().notifications().notifications.size(), 2u) << "the blank entry and one reminder";

  // Ten minutes bring 3 units, from 40 to 43. The minute left over is not carried on, so 2 more
  // bring none, and the huge absence stops at 50.
  for (const auto& [away, energy] : {std::pair(10min, 43), std::pair(2min, 43), std::pair(99'999'999min, 50)}) {
    restart();
    wallTime += away;
    startStore();
    EXPECT_EQ(fuel().Energy(), energy);
    EXPECT_EQ(progress().game().energy, energy);
  }
  EXPECT_EQ(progress().notifications().GetNotificationId("BarrelNotification"), -1);
}

TEST_F(FuelTest, BoughtFuelOverflowsAndIsSpentFirst) {
  startStore();
  EXPECT_EQ(fuel().AddFuel(20), 70);
  restart();
  startStore();
  fuel().GetFuelForRace();
  // An hour is worth 20 units, but the 65 left after the race are above the tank's 50, so nothing
  // is added.
  wallTime += 1h;
  runFrames();
  EXPECT_EQ(fuel().Energy(), 65);
}

TEST_F(FuelTest, AtTheMostThatCanBeStoredARaceTakesItsPriceAndFuelStillComesIn) {
  for (const int stored : {1'000'000'000, 100'000'000, 16'777'216}) {
    progress().game().energy = stored;
    progress().SaveGame();
    restart();
    startStore();
    // Read back rather than assumed, because two of the stored amounts are above the 16,777,216 at
    // which AddFuel is expected to stop.
    const int before = fuel().Energy();
    ASSERT_TRUE(fuel().GetFuelForRace());
    std::printf("stored %d: %d before a start, which takes %d\n", stored, before, before - fuel().Energy());
    EXPECT_EQ(before - fuel().Energy(), 5) << stored;
    // The race took 5 and 2 come back, hence 3 less than before.
    EXPECT_EQ(fuel().AddFuel(2), before - 3) << stored;
    EXPECT_EQ(fuel().AddFuel(1'000), 16'777'216) << "no more than the tank holds whole";
    ASSERT_TRUE(fuel().GetFuelForRace());
    EXPECT_EQ(fuel().Energy(), 16'777'211);
  }
}

TEST_F(FuelTest, ARaceNeedsItsFuelUnlessThatIsFree) {
  startWith(4, "2026.02.03 12:00:00");
  EXPECT_FALSE(fuel().GetFuelForRace());
  fuel().isDebug = true;
  EXPECT_TRUE(fuel().GetFuelForRace());
  // isDebug lets the race start without paying, so the 4 units stay and are still too few.
  EXPECT_FALSE(fuel().isEnoughForRace());
  EXPECT_EQ(fuel().Energy(), 4);

  progress().game().isInfinite = true;
  progress().facebook().p_fb_id = "someone";
  startStore();
  EXPECT_TRUE(fuel().GetFuelForRace());
  // With isInfinite and p_fb_id set, 60 units are expected rather than 50, even after a race has
  // started.
  EXPECT_EQ(fuel().Energy(), 60);
}

TEST_F(FuelTest, OddRefillStartsAreDealtWith) {
  startWith(10, "02.03 11:53:00");
  EXPECT_EQ(fuel().Energy(), 12) << "the older form has no year";
  startWith(10, "soon");
  EXPECT_EQ(fuel().Energy(), 50) << "counts as absent";
  startWith(10, "2030.01.01 00:00:00");
  // A start in the future counts as the present, so 4 minutes bring 1 unit instead of none until
  // 2030.
  wallTime += 4min;
  runFrames();
  EXPECT_EQ(fuel().Energy(), 11) << "the clock was set back";
}

} // namespace
} // namespace rivet
