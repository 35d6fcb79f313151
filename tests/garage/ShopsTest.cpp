/*
 * Buys coins, fuel and trucks in the premium shop and in the window that AddCoinsButton opens on
 * the truck selection screen. The fixture's helpers carry the common pattern: open a shop, cancel
 * or confirm a payment, and compare the balances with those read just before. Most purchase tests
 * then kill the game and start it again, which shows that the goods were saved. The last tests
 * cover reward videos, which pay from one count shared by the map and both shops.
 */
#include "GarageTest.h"
#include "app/config/PriceConfig.h"
#include "garage/rules/Goods.h"
#include "map/ConfigFormap.h"

namespace rivet {
namespace {

class ShopsTest : public GarageTest {
protected:
  void openPremiumShop(std::string_view tab) {
    play(fmt::format("start Levels\npress _btnPremiumShop\nwait 0.5\npress {}\nwait 0.5", tab));
  }
  void openWindow() { play("start CarSelect\npress AddCoinsButton\nuntil visible _getFuelContent"); }

  // The list begins at coinsPack2, so index 0 belongs to button coins_1 in the premium shop but to
  // button 2 of _getCoinsContent in the window. Callers add 1 or 2 accordingly.
  static std::vector<int> coinPacks() {
    const auto& packs = PriceConfig::instance().currency;
    return {packs.coinsPack2, packs.coinsPack3, packs.coinsPack4, packs.coinsPack5};
  }
  /// Cancels, and then confirms.
  void expectCoinPack(const std::string& button, int amount) {
    // Read once for both payments: the cancelled one has to leave it unchanged, so it is still the
    // right base for the confirmed one.
    const int before = coins();
    pay(button, false);
    EXPECT_EQ(coins(), before) << button;
    pay(button);
    EXPECT_EQ(coins(), before + amount) << button;
  }
  void expectFuelPack(const std::string& button, std::size_t pack) {
    // Both results are worked out before the press, because the press changes the balances they
    // start from. The player must already own the price, or the shop sells nothing.
    const int coinsAfter = coins() - GameEnergyLogic::instance().Prices()[pack];
    const int fuelAfter = fuel() + GameEnergyLogic::instance().Values()[pack];
    play("press " + button);
    EXPECT_EQ(coins(), coinsAfter) << button;
    EXPECT_EQ(fuel(), fuelAfter) << button;
  }
  void expectToSurviveAKill() {
    const auto before = std::tuple(coins(), fuel(), game().isInfinite, game().boughtCars);
    // The kill comes with no wait before it, so whatever was bought must have been stored by then.
    play("kill\nstart Levels");
    EXPECT_EQ(std::tuple(coins(), fuel(), game().isInfinite, game().boughtCars), before);
  }
};

TEST_F(ShopsTest, ThePremiumShopSellsEveryCoinPack) {
  play("given veteran");
  openPremiumShop("_btnCoinCategory");
  for (std::size_t pack = 0; pack < coinPacks().size(); ++pack)
    expectCoinPack(fmt::format("coins_{}/_btnBuy", pack + 1), coinPacks()[pack]);
  expectToSurviveAKill();
  EXPECT_TRUE(progress().review().atLeastOnePurchase);
}

TEST_F(ShopsTest, ThePremiumShopSellsFuelForCoinsThatThePlayerHas) {
  play("given veteran\ngiven coins 6000");
  openPremiumShop("_btnFuelCategory");
  for (std::size_t pack = 1; pack <= 3; ++pack)
    expectFuelPack(fmt::format("fuel_{}/_btnBuyForCoin", pack), pack);
  const int left = coins();
  // What is left of the 6000 coins does not cover a second fuel_3. The press takes no coins and
  // leads to the coin packs instead.
  play("press fuel_3/_btnBuyForCoin\nuntil pressable coins_1/_btnBuy 1");
  EXPECT_EQ(coins(), left);
  expectToSurviveAKill();
  // Fuel paid for with coins does not set the flag that the coin packs set.
  EXPECT_FALSE(progress().review().atLeastOnePurchase);
}

TEST_F(ShopsTest, UnlimitedFuelMarksEveryFuelCell) {
  play("given veteran");
  openPremiumShop("_btnFuelCategory");
  pay("fuel_4/_btnBuy", false);
  EXPECT_FALSE(game().isInfinite);
  pay("fuel_4/_btnBuy");
  // One purchase marks all five cells: the video cell 0, the coin packs 1 to 3 and the bought cell
  // 4.
  for (int cell = 0; cell <= 4; ++cell)
    play(fmt::format("expect text fuel_{}/_txtTimerVideo \"Purchased\"", cell));
  play("expect hidden fuel_1/_btnBuyForCoin\nexpect hidden fuel_0/_btnWatchVideo\nkill\nstart Levels");
  EXPECT_TRUE(game().isInfinite);
}

TEST_F(ShopsTest, ThePacksHoldWhatTheyPromise) {
  play("given veteran\ngiven coins 0");
  openPremiumShop("_btnSpecialCategory");
  for (int cell = 0; cell < 4; ++cell)
    pay(fmt::format("special_{}/_btnBuy", cell), false);
  // After four cancelled payments the one truck counted is the one the player had from the start.
  EXPECT_EQ(std::ranges::count(game().boughtCars, true), 1);
  pay("special_0/_btnBuy");
  EXPECT_TRUE(game().boughtCars[5] && game().isInfinite);
  pay("special_1/_btnBuy");
  EXPECT_TRUE(game().boughtCars[2] && game().boughtCars[3]);
  // The player began with 0 coins, so 36500 is the sum that the two confirmed packs paid out. The
  // wait of up to 2 gives the counter time to reach it.
  play("until text _txtCoins \"36500\" 2");
  // Two packs were bought, yet all four buttons go: special_1 already gave trucks 2 and 3, and
  // with them what special_2 and special_3 sell.
  for (int cell = 0; cell < 4; ++cell)
    play(fmt::format("expect hidden special_{}/_btnBuy", cell));
  expectToSurviveAKill();
}

TEST_F(ShopsTest, BothTrucksBoughtSinglyMarkTheMegaPack) {
  play("given veteran");
  openPremiumShop("_btnSpecialCategory");
  pay("special_2/_btnBuy");
  EXPECT_TRUE(game().boughtCars[2] && !game().boughtCars[3]);
  EXPECT_EQ(progress().GetCar(2).ramSkiner, (std::vector{1, 1, 1, 1}));
  play("expect visible special_1/_btnBuy");
  pay("special_3/_btnBuy");
  play("expect text special_1/_txtTimerVideo \"Purchased\"");
  expectToSurviveAKill();
}

TEST_F(ShopsTest, TheWindowSellsEveryProduct) {
  play("given veteran\ngiven coins 0\ngiven fuel 20");
  openWindow();
  // With 0 coins, pressing a fuel pack turns the window to its coin packs and leaves the fuel at
  // 20.
  play("expect visible _fuelTimerBtn\npress _getFuelContent/3\nexpect visible _getCoinsContent");
  EXPECT_EQ(fuel(), 20);
  for (std::size_t pack = 0; pack < coinPacks().size(); ++pack) {
    // Checked before each of the four purchases, so it is the last pack that sets the flag.
    EXPECT_FALSE(game().buy3gold);
    expectCoinPack(fmt::format("_getCoinsContent/{}", pack + 2), coinPacks()[pack]);
  }
  EXPECT_TRUE(game().buy3gold);

  play("press _showCoinsFuelNewButton");
  // The button number is the pack index plus one, so pack 2 is button 3. Index 1 is left out
  // because button 2 plays a video.
  for (std::size_t pack : {2, 3, 0})
    expectFuelPack(fmt::format("_getFuelContent/{}", pack + 1), pack);
  expectToSurviveAKill();

  play("restart");
  openWindow();
  pay("_getFuelContent/5", false);
  EXPECT_FALSE(game().isInfinite);
  pay("_getFuelContent/5");
  play("expect text _fuelText \"∞\"\nexpect visible infinityFuel\nexpect pressable _getFuelContent/2");
  // Unlimited fuel bars the coin pack on button 3, while the video on button 2 can still be
  // pressed.
  EXPECT_FALSE(playtest::findPressPoint({"_getFuelContent/3"}));
  expectToSurviveAKill();
}

TEST_F(ShopsTest, TheMapAndBothShopsShareTheVideoLimits) {
  play("given veteran\ngiven coins 0\nstart Levels");
  const auto limits = ConfigFormap::instance().currency;
  // The script below watches exactly three coin videos, so any other limit would make its later
  // checks meaningless.
  ASSERT_EQ(limits.CollReclamToTimerCoin, 3);
  watch("_btnFirstVideoCoin");
  const int fromMap = coins();
  play("press _btnPremiumShop");
  watch("coins_0/_btnWatchVideo");
  // The third video is watched after a kill, so the limit is reached only if the first two were
  // saved.
  play("kill");
  openWindow();
  play("press _showGetCoinsBtn");
  watch("_getCoinsContent/1");
  EXPECT_EQ(coins(), fromMap + 2 * limits.CollCoinZaREclamu);
  play("expect visible _getCoinsContent/timer\npress _showGetFuelBtn");
  // The coin limit is used up here, and the fuel video must still pay, since it has a count of its
  // own.
  const int tank = fuel();
  watch("_getFuelContent/2");
  EXPECT_EQ(fuel(), tank + limits.CollFuelZaREclamu);

  play(R"(kill
          start Levels
          wait 1
          expect hidden _btnFirstVideoCoin
          press _btnPremiumShop
          until visible coins_0/_txtTimerVideo
          expect hidden coins_0/_btnWatchVideo)");
  play(fmt::format("clock {}\nuntil visible coins_0/_btnWatchVideo 1", limits.TimeCoinInSeconds));
  EXPECT_EQ(progress().settings().CollReclamForFuel, 1);
}

TEST_F(ShopsTest, ASkippedVideoPaysNothing) {
  play("given veteran\ngiven coins 0");
  openPremiumShop("_btnCoinCategory");
  // The long wait leaves time for a late reward to show itself.
  play("press coins_0/_btnWatchVideo\npress video_ad/btnClose\nwait 5");
  EXPECT_EQ(coins(), 0);
  EXPECT_EQ(progress().settings().CollReclamForRuby, 0);
}

TEST_F(ShopsTest, TheCoinVideoPaysByTheFurthestLocation) {
  play("start Levels");
  EXPECT_EQ(coinVideoMultiplier(kLocationCount), 1);
  int expected = 1;
  // The result rises by one with each location opened, in this order, although 5 is opened before
  // 3 and 4. It starts at 1 and ends at 6; asked for the tournament location with the same ones
  // open, it gives 5.
  for (int location : {2, 5, 3, 4, 6}) {
    progress().levels().Pack(location).isOpen = true;
    EXPECT_EQ(coinVideoMultiplier(kLocationCount), ++expected);
  }
  EXPECT_EQ(coinVideoMultiplier(kTournamentLocation), 5);
}

} // namespace
} // namespace rivet
