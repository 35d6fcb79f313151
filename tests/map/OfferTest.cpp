/*
 * Checks when the map offers something for sale, what a purchase grants, and when the offer goes
 * away. A test sets the progress or defeat that calls for an offer, opens or revisits the map, and
 * buys through `confirmPurchase`, which waits for the store sheet to close. Several tests then
 * call `crash`, so the grants they read back are the saved ones.
 */
#include "MapTest.h"

#include "app/config/PriceConfig.h"
#include "garage/shop/PremiumShopConfig.h"

#include <fmt/core.h>

namespace rivet {
namespace {

using Offers = MapTest;

TEST_F(Offers, ALockedLevelSellsItsLocationOrEverything) {
  play("given reached 2 2");
  openMap();
  // Cancelling the sheet must leave the level locked and the offer open, because the next step
  // presses the same button again.
  play("tap level_2_3\n press _btnByuLocation\n press store_sheet/btnCancel\n wait 1");
  EXPECT_FALSE(levels().Pack(2).Level(3).isOpen);
  play("press _btnByuLocation");
  confirmPurchase();
  play("tap level_2_3\n until visible _btnRace 1");
  crash();
  // The purchase opens location 2 to its last levels, not just the level that was tapped, and
  // stops before location 3.
  EXPECT_TRUE(levels().Pack(2).Level(13).isOpen);
  EXPECT_FALSE(levels().Pack(3).isOpen);
  EXPECT_TRUE(progress().review().atLeastOnePurchase);

  openMap();
  play("wheel 640 400 -14\n wait 1\n tap level_3_4\n press _btnByuAllLocation");
  confirmPurchase();
  play("tap pane_congratulations_buy_levels/btnOk\n press level_3_4\n until visible _btnRace 1");
  EXPECT_TRUE(levels().Pack(5).Level(13).isOpen);
}

TEST_F(Offers, TheLimitedOfferWaitsForLevelFourAndThenRotates) {
  openMap();
  play("expect hidden btn1Imges");
  levels().Pack(1).Level(4).isOpen = true;
  // The offer turns once a visit with a period of three, so the fourth visit checks that it wraps
  // round to gold.
  for (const char* featured : {"gold", "fuel", "pack", "gold"}) {
    revisitMap();
    play(fmt::format("expect visible btn1Imges/{}", featured));
  }
}

TEST_F(Offers, EachLimitedOfferIsGrantedSavedAndWithdrawn) {
  const auto& packs = PriceConfig::instance().currency;
  // Coins start at zero below, so the balance after buying has to equal exactly these two packs.
  const int coins = packs.coinsPack4 + packs.coinsPack5;
  play("given reached 1 4\n given coins 0");
  openMap();
  // All three purchases happen in one visit. `btn1BuyImges` goes straight to the store sheet,
  // whereas `btn1Imges` first opens a panel with `btn2`. After the last sale no offer is left and
  // the button itself disappears.
  play("tap btn1BuyImges");
  confirmPurchase();
  play("tap btn1Imges\n until visible btn2\n expect hidden btn1\n tap btn2");
  confirmPurchase();
  play(fmt::format("expect text _txtCoins \"{}\"\n expect visible btn1Imges/fuel\n tap btn1BuyImges", coins));
  confirmPurchase();
  play("expect hidden btn1Imges\n expect visible _objInfinityFuel\n expect hidden _btnFirstVideoFuel");
  crash();
  EXPECT_EQ(game().currency, coins);
  EXPECT_TRUE(game().boughtCars[2] && game().boughtCars[3] && game().buy3gold && game().isInfinite);
  EXPECT_TRUE(progress().review().atLeastOnePurchase);
}

TEST_F(Offers, TheLimitedOfferDropsWhatTheShopHasJustSold) {
  play("given reached 1 4");
  openMap();
  play("expect visible btn1Imges/pack\n tap _btnPremiumShop\n press _btnSpecialCategory\n wait 0.5");
  play("press special_1/_btnBuy");
  confirmPurchase();
  play("key Escape\n wait 1\n expect hidden btn1Imges/pack\n expect visible btn1Imges/gold");
  EXPECT_EQ(game().forLimited, 1) << "a sale elsewhere withdraws the offer but does not turn the rotation";
  play("tap btn1Imges\n until visible btn2\n expect hidden btn1");
  revisitMap();
  play("expect visible btn1Imges/fuel");
}

TEST_F(Offers, DefeatsOfferCoinsOnceAndThenTheDragonThreeTimes) {
  for (const char* offer : {"buyCoin", "buy", "buy", "buy", "buyCoin"}) {
    // Showing an offer sets this back to 0, so each round has to set it again. The fifth round
    // shows that the cycle of four starts over.
    game().losePodryad = 1;
    ProgressManager::SaveAll();
    revisitMap();
    play(fmt::format("expect pressable {}\n key Escape\n wait 0.6\n expect pressable level_1_2", offer));
    EXPECT_EQ(game().losePodryad, 0);
  }
  // The value 1 brought an offer in each round above; 2 brings none, and the level can be pressed
  // without closing anything.
  game().losePodryad = 2;
  revisitMap();
  play("expect pressable level_1_2");
}

TEST_F(Offers, TheDefeatOffersEndOnceBothAreBought) {
  const int coins = PremiumShopConfig::instance().Coins.back().CountAdd;
  play("given coins 0");
  // With this at 0 the truck is offered before the coins. Once it is bought, the next defeat goes
  // straight to the coins instead of offering it again.
  progress().settings().ShowCoinSpecial = 0;
  for (const char* offer : {"buy", "buyCoin"}) {
    game().loseBoss = true;
    ProgressManager::SaveAll();
    revisitMap();
    play(fmt::format("tap {}", offer));
    confirmPurchase();
    play("expect pressable level_1_2");
    crash();
  }
  EXPECT_TRUE(game().boughtCars[3]);
  EXPECT_EQ(game().currency, coins);
  game().loseBoss = true;
  openMap();
  play("expect pressable level_1_2");
  // The flag is still set because no offer was shown that would have used it up.
  EXPECT_TRUE(game().loseBoss);
  EXPECT_EQ(progress().GetCar(kDragonTruck).engineActLev, 6) << "it is sold as fully upgraded";
}

} // namespace
} // namespace rivet
