/*
 * Checks when an upgrade counts as affordable, what trucks come with, and that each level on sale
 * is worth its price. The tests write coins and levels straight into the progress and then ask the
 * code under test. Exact prices are read from Config, not written down here.
 */
#include "vehicle/Upgrades.h"

#include "app/config/Config.h"
#include "vehicle/TruckTest.h"

namespace rivet {
namespace {

using UpgradesTest = TruckTest;

TEST_F(UpgradesTest, AnUpgradeIsAvailableFromItsExactPriceOnAndOnlyForTheTrucksAsked) {
  const auto available = [](int coins, int truck = UpgragesChecker::kAnyTruck, bool unowned = false) {
    progress().game().currency = coins;
    return UpgragesChecker::IsAnyUpgradeAvailable(truck, unowned);
  };
  const auto prices = Config::shopPrices(0);
  upgrade(0, 5);
  EXPECT_FALSE(available(1'000'000));

  // With 4 as the wheels bought, the next price is entry 5. That exact sum is enough, and one coin
  // less is not.
  progress().GetCar(0).boughtWheels = 4;
  EXPECT_TRUE(available(prices.Wheels[5]));
  EXPECT_FALSE(available(prices.Wheels[5] - 1));
  progress().GetCar(0).ramSkiner[0] = -1;
  EXPECT_TRUE(available(prices.Ram1[0], 0));

  EXPECT_FALSE(available(1'000'000, kTournamentTruck));
  EXPECT_TRUE(available(1'000'000, kTournamentTruck, true));
}

TEST_F(UpgradesTest, LaterTrucksGetWhatTheyComeWithAndKeepWhatWasBought) {
  progress().GetCar(kAlienTruck).engineActLev = 7;
  progress().GetCar(kTournamentTruck).engineActLev = 5;
  progress().GetCar(5).activeColor = 3;
  CarsDefaultUpgrades::instance().UpdateSettings();

  EXPECT_EQ(progress().GetCar(0).activeColor, -1);
  EXPECT_EQ(progress().GetCar(kPredatorTruck).boughtWeapons, 2);
  // The 7 set above is taken down to 6, whereas the tournament truck's 5 stays.
  EXPECT_EQ(progress().GetCar(kAlienTruck).engineActLev, 6);
  EXPECT_THAT(progress().GetCar(kDragonTruck).ramSkiner, testing::Each(1));
  EXPECT_EQ(progress().GetCar(kTournamentTruck).engineActLev, 5);
  EXPECT_EQ(progress().GetCar(kTournamentTruck).activeWheel, 4);
  EXPECT_EQ(progress().GetCar(5).activeColor, 3);
}

TEST_F(UpgradesTest, EveryLevelOnSaleCostsMoreAndGivesMore) {
  const auto rises = [](const auto& values) {
    // This looks for the first neighbours that do not rise, so equal values fail too: 10, 20, 20
    // stops at the pair of 20s.
    return std::ranges::adjacent_find(values, std::greater_equal()) == values.end();
  };
  for (int truck = 0; truck < kTruckCount; ++truck) {
    SCOPED_TRACE(truck);
    const auto prices = Config::shopPrices(truck);
    const auto start = Config::carStartValues(truck);
    const auto steps = Config::carSettings(truck);
    for (UpgradeLine line : kUpgradeLines)
      EXPECT_TRUE(rises(upgradePrices(prices, line)));

    std::vector<float> volleys;
    // Count and damage are judged by their product: 2 rockets of 30 count as 60, so one may fall
    // if the other makes up for it.
    for (const auto& rocket : steps.Rockets)
      volleys.push_back(rocket.number * rocket.dmg);
    const std::pair<float, std::vector<float>> lines[] = {
        {start._health.BaseValue, steps.Health},
        {start._turbo.MaxValue, steps.Turbo},
        {start._engine.MaxSpeed, steps.Engine},
        {start._suspansion.WheelsFriction, steps.Wheels},
        {start._suspansion.Frequency, steps.Suspansion},
        {start._rockets._Rocket.number * start._rockets._Rocket.dmg, volleys},
    };
    for (const auto& [stock, levels] : lines) {
      ASSERT_EQ(std::ssize(levels), isFullyBuiltTruck(truck) ? 6 : 5);
      EXPECT_TRUE(stock < levels.front() && rises(levels));
    }
  }
}

} // namespace
} // namespace rivet
