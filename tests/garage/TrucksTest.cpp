/*
 * Checks the ways to get a truck on the garage's cards and on the selection screen: by progress
 * and coins, or by a real payment with or without a discount. A test sets progress, coins or the
 * discount's time stamp first, opens a list of trucks, and compares the cards with boughtCars, the
 * active truck and the balance. Where a kill separates two steps, the second start works from what
 * was saved.
 */
#include "GarageTest.h"
#include "app/LevelNames.h"
#include "app/TimeStamps.h"
#include "app/config/PriceConfig.h"
#include "engine/text/Translations.h"
#include "rewards/Fortune.h"

namespace rivet {
namespace {

using testing::HasSubstr;
using TrucksTest = GarageTest;

int predatorPrice() { return Config::shopPrices(1).CarPrice; }

TEST_F(TrucksTest, LockedTrucksSayHowTheyAreHad) {
  play("given veteran\ngiven coins 99999");
  openTrucks();
  // The 99999 coins show that money is not what holds these trucks back. A press brings up the
  // card's Close object, which has to go by itself within 2.1 seconds.
  for (int truck : {1, 4, 5})
    play(fmt::format("press card_{0}/CarSellectBtn\nexpect visible card_{0}/Close\nuntil hidden card_{0}/Close 2.1",
                     truck));
  EXPECT_EQ(game().boughtCars, (std::vector{true, false, false, false, false, false}));
  // The translated text names a level by its label, and this keeps it in step with the label that
  // the boss level of location 3 really has.
  EXPECT_THAT(translate("COMPLETE LEVEL 17"), HasSubstr(levelLabel(3, kBossLevel)));
}

TEST_F(TrucksTest, ThePredatorBuysItselfOnceWhenTheCoinsSuffice) {
  play("given veteran\ngiven reached 4 1");
  play(fmt::format("given coins {}", predatorPrice()));
  // No card is pressed: with the level reached and the exact price in hand, opening the list makes
  // the purchase. It does not choose the truck, so activeCar is still 0 afterwards.
  openTrucks();
  play("expect visible card_1/CarUnlocked\nexpect hidden card_0/CarUnlocked\nkill");
  openTrucks();
  EXPECT_TRUE(game().boughtCars[1]);
  EXPECT_EQ(coins(), 0);
  EXPECT_EQ(game().activeCar, 0);
  play("press card_1/CarSellectBtn\npress _btnBack\nwait 1\npress _btnGarage\nuntil visible card_1\nexpect hidden "
       "card_1/CarUnlocked");
}

TEST_F(TrucksTest, ThePredatorIsBoughtByATapOnlyWithEnoughCoins) {
  play("given veteran\ngiven reached 4 1");
  play(fmt::format("given coins {}", predatorPrice() - 1));
  openTrucks();
  play("press card_1/CarSellectBtn\nexpect visible card_1/CarLockedObj\nexpect hidden card_1/Close");
  EXPECT_FALSE(game().boughtCars[1]);
  // The missing coin is added while the list is already open, so the purchase on opening cannot
  // happen and the tap has to make it.
  game().currency += 1;
  play("press card_1/CarSellectBtn\nexpect hidden card_1/CarLockedObj");
  EXPECT_EQ(coins(), 0);
  EXPECT_EQ(game().activeCar, 1);
}

TEST_F(TrucksTest, PremiumTrucksAreSoldWithTheDiscountWhileItRuns) {
  play("given veteran\nstart Levels");
  // The discount runs from this stamp, which is set before the garage opens so that the cards are
  // shown with it.
  stampNow(Fortune::kDiscountKey);
  const auto& prices = PriceConfig::instance().carPrices;
  play("press _btnGarage\nuntil visible card_2/CarDiscount");
  // Cards count from 0 and the price fields from 1, so card_2 shows car3DiscPrice and card_3 shows
  // car4DefaultPrice.
  play(fmt::format("expect text card_2/CarRealPriceTxt \"{}\"", prices.car3DiscPrice));
  pay("card_2/BuyCarRealPrice", false);
  EXPECT_FALSE(game().boughtCars[2]);
  EXPECT_FALSE(progress().review().atLeastOnePurchase);
  pay("card_2/BuyCarRealPrice");
  EXPECT_THAT(analytics(), HasSubstr("purchased_discount"));
  play("expect hidden card_2/CarDiscount\nexpect visible card_3/CarDiscount");

  // Moving the clock by the whole length of the discount ends it while the list is open, and the
  // card must return to its default price.
  play(fmt::format("clock {}\nuntil hidden card_3/CarDiscount 2", PriceConfig::instance().timers.discountDragon));
  play(fmt::format("expect text card_3/CarRealPriceTxt \"{}\"", prices.car4DefaultPrice));
  pay("card_3/BuyCarRealPrice");
  play("kill\nstart Levels");
  EXPECT_TRUE(game().boughtCars[2] && game().boughtCars[3]);
  EXPECT_EQ(game().activeCar, 3);
  EXPECT_TRUE(progress().review().atLeastOnePurchase);
}

TEST_F(TrucksTest, TheSelectionScreenSellsAndChooses) {
  play("given veteran\ngiven reached 4 1\ngiven coins 10\nstart CarSelect");
  // With 10 coins the buy button opens the fuel and coin window instead of selling the truck.
  play("press card_1/CarBuyBtn\nuntil visible _getFuelContent\npress _closeBtn\nuntil hidden _mainPanel");
  game().currency = predatorPrice();
  play("press card_1/CarBuyBtn\nexpect hidden card_1/CarBuyBtn\nexpect visible card_1/activeMark");
  EXPECT_EQ(coins(), 0);

  pay("discond/Buy", false);
  EXPECT_FALSE(game().boughtCars[2]);
  pay("discond/Buy");
  play("until hidden discond 1\npress card_3/CarSellectBtn\nexpect hidden card_3/CarUnlocked\nkill\nstart CarSelect");
  // The truck took the last coin, so all 36500 come from the offer.
  EXPECT_EQ(coins(), 36500);
  EXPECT_EQ(game().RealActiveCar, 3);
  EXPECT_TRUE(game().boughtCars[2]);
}

TEST_F(TrucksTest, BadgesCountTuningPartsButNotDecalsAndATruckStaysNewUntilItIsChosenOnACard) {
  // The Predator bought, driven and built to the top, so that only tuning parts and decals are left to buy.
  play("given veteran\ngiven reached 4 1\ngiven truck 0\ngiven upgrades 5\ngiven truck 1\ngiven upgrades 5");
  progress().GetCar(0).ramSkiner.assign(kRamPieceCount, 1);
  // The balance is the cheapest tuning part's price, and the next check makes sure that it buys a
  // decal too. Otherwise the badge could vanish later just because the player is too poor.
  game().currency = std::ranges::min(Config::shopPrices(1).Ram1);
  ASSERT_GE(coins(), std::ranges::min(Config::shopPrices(1).Decals));
  play("start Levels\nuntil visible _btnGarage\nexpect visible _objUpdAvalibl\nkill");
  play("start CarSelect\nuntil visible card_1\nexpect visible card_1/UpgradeAvailable\nexpect visible card_1/ItemHail");
  play("kill");

  // With the last parts fitted, decals are all that is left to buy. The upgrade badges must go,
  // while the mark of a new truck stays until its card is pressed.
  progress().GetCar(1).ramSkiner.assign(kRamPieceCount, 1);
  play("start Levels\nuntil visible _btnGarage\nexpect hidden _objUpdAvalibl\nkill");
  play("start CarSelect\nuntil visible card_1\nexpect hidden card_1/UpgradeAvailable\nexpect visible card_1/ItemHail");
  play("expect visible card_1/CarUnlocked\npress card_1/CarSellectBtn\nexpect hidden card_1/CarUnlocked");
}

} // namespace
} // namespace rivet
