/*
 * Buys upgrades, tuning parts and decals in the garage and follows them from the charge to the
 * truck on show, the saved progress and the truck that races. The garage is opened either by
 * openGarage() or from a level's briefing, and tests that go on to race take the second way,
 * because the first leaves the race button hidden. Expected prices and strengths mostly come from
 * Config, so the tests follow its tables. The remaining tests cover the carousel of owned trucks,
 * the fuel that a race takes and the figures worked out from the levels.
 */
#include "GarageTest.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/Preferences.h"
#include "garage/NewGarageController.h"
#include "garage/rules/TruckFigures.h"
#include "vehicle/Car2DController.h"

namespace rivet {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using UpgradesTest = GarageTest;

// Lists what the truck visibly wears. Renderers that are switched off or have no sprite are left
// out, and repeated names are kept, so two lists are equal only when the same sprites come in the
// same order.
std::vector<std::string> spritesOf(Car2DController& truck) {
  std::vector<std::string> names;
  for (SpriteRenderer* renderer : truck.object().findAllInChildren<SpriteRenderer>())
    if (renderer->running() && renderer->sprite)
      names.push_back(renderer->sprite->name);
  return names;
}

// The garage must be open, since the result of the lookup is used unchecked.
NewGarageController& garage() { return *findComponent<NewGarageController>(); }

TEST_F(UpgradesTest, EveryLineIsBoughtToItsMaximumAndRaced) {
  play("given veteran\ngiven coins 100000");
  openGarageFromBriefing(1, 2);
  const auto prices = Config::shopPrices(0);
  int expected = 100000;
  for (const auto& [item, line] : {std::pair{"_itemEngine", prices.Engine},
                                   {"_itemNitro", prices.Nitro},
                                   {"_itemArmor", prices.Armor},
                                   {"_itemWheels", prices.Wheels},
                                   {"_itemRocket", prices.Weapons},
                                   {"_itemAbsorbers", prices.Absorbers}}) {
    // Index 0 is skipped because the truck starts at level 0; line[level] is the price of reaching
    // that level.
    for (std::size_t level = 1; level < line.size(); ++level) {
      const auto before = spritesOf(*garage().Controller);
      play(fmt::format("expect text {0}/_btnBuy \"{1}\"\npress {0}/_btnBuy", item, line[level]));
      // The subtraction is made inside the check, so expected carries the running balance on to
      // the next purchase and the next line.
      EXPECT_EQ(coins(), expected -= line[level]);
      EXPECT_NE(spritesOf(*garage().Controller), before) << item << " level " << level;
    }
    play(fmt::format(
        "expect hidden {0}/_btnBuy\nexpect visible {0}/_objTextMax\nexpect text {0}/_txtLvlUpgrage \"TL. 5\"", item));
  }
  // The button is hidden by now, so the method is called directly: at the top level it must refuse
  // and take no coins.
  EXPECT_FALSE(garage().EngineUpgrade());
  EXPECT_EQ(coins(), expected);
  // Six lines with five bought levels each make 30.
  EXPECT_EQ(garage().totalUpgrades, 30);
  EXPECT_EQ(preferences().integer("fisrtUpgrade"), 1);
  play("wait 2");
  EXPECT_NEAR(signedAngle(garage().Controller->object().angle()), 0, 5) << "thirty hops must not tip it over";

  play("press pane_garage/_btnRace\nuntil state ToDoList");
  Car2DController& truck = *Car2DController::racing();
  const auto values = Config::carSettings(0);
  // Sprite names count levels from 0, the start, to 5. The tables of carSettings begin with level
  // 1, so level 5 is their index 4.
  EXPECT_THAT(spritesOf(truck), IsSupersetOf({"monstro_body5.0", "monstro_wheel5.0", "monstro_engine5",
                                              "monstro_turbo5", "monstro_launcher5", "monstro_absorber5"}));
  EXPECT_EQ(truck.EngineModule.MaxSpeed, values.Engine[4]);
  EXPECT_EQ(truck.TurboModule.barrel.MaxValue, values.Turbo[4]);
  EXPECT_EQ(truck.maxHp, 2 * values.Health[4]) << "both parts of the body get it";
  EXPECT_EQ(truck.SuspensionModule.MaxFriquency, values.Suspansion[4]);
}

TEST_F(UpgradesTest, AKillRightAfterAPurchaseKeepsBothTheGoodsAndTheCharge) {
  play("given veteran");
  const auto prices = Config::shopPrices(0);
  // The coins cover the two purchases exactly, so a balance of 0 after the kill shows that both
  // charges were saved along with the goods.
  play(fmt::format("given coins {}", prices.Engine[1] + prices.Ram1[0]));
  openGarage();
  play("press _itemEngine/_btnBuy\npress _itemTuning1/_btnBuy\nexpect visible _itemTuning1/_txtEqiped");
  EXPECT_GT(garage().CarInfo.RamChar, 0);
  play("kill\nstart Levels");
  EXPECT_EQ(coins(), 0);
  EXPECT_EQ(progress().Car().engineActLev, 1);
  // A fitted part is stored as 1 and one not yet bought as -1.
  EXPECT_EQ(progress().Car().ramSkiner, (std::vector{1, -1, -1, -1}));
}

TEST_F(UpgradesTest, TheShowroomTruckHopsAtPurchasesAndLands) {
  play("given veteran\ngiven coins 100000");
  openGarage();
  const Object& truck = garage().Controller->object();
  // A hop takes a random kick, which may be a small one; a new part alone lifts the truck by a few hundredths.
  int hops = 0;
  // Each entry is put after "press ", so the fourth one can carry a longer script that first opens
  // the decals. The last entry presses a decal that is already owned, which swaps it.
  for (const char* purchase : {"_itemEngine/_btnBuy", "_itemWheels/_btnBuy", "_itemTuning2/_btnBuy",
                               "_btnDecals\nuntil visible _itemDecal1\npress _itemDecal1/_btnBuy",
                               "_itemDecal2/_btnBuy", "_itemDecal1/_btnBuy"}) {
    play("wait 2");
    // Measured anew before each purchase, because the part bought before may have changed the
    // height at which the truck stands.
    const float rest = truck.position().y;
    play(fmt::format("press {}", purchase));
    float top = rest;
    // Sixty steps of 0.017 cover about one second, and the height is sampled at each so that the
    // top of the hop is not missed.
    for (int frame = 0; frame < 60; ++frame) {
      play("wait 0.017");
      top = std::max(top, truck.position().y);
    }
    // Adds 1 when the truck rose by more than 0.2 and 0 otherwise: from a rest of 1.0, a top of
    // 1.3 counts and one of 1.1 does not.
    hops += top - rest > 0.2f;
    play("wait 2");
    EXPECT_NEAR(truck.position().y, rest, 0.15f) << purchase << " lands on its wheels";
    EXPECT_NEAR(signedAngle(truck.angle()), 0, 5) << purchase;
  }
  EXPECT_GE(hops, 3);
}

TEST_F(UpgradesTest, ADecalIsBoughtSwappedForFreeAndWornInARace) {
  play("given veteran\ngiven coins 5000");
  openGarageFromBriefing(1, 2);
  play("press _btnDecals\npress _itemDecal1/_btnBuy\npress _itemDecal3/_btnBuy");
  const auto prices = Config::shopPrices(0).Decals;
  // Items count from 1 and prices from 0, so decals 1 and 3 cost prices[0] and prices[2]. The
  // sprite of decal 3 likewise has a 2 in its name.
  const int left = 5000 - prices[0] - prices[2];
  EXPECT_THAT(spritesOf(*garage().Controller), Contains("monstro_decal0.2.0"));
  // _txtEqiped2 marks a decal that is owned but not worn, and _txtEqiped the one that is worn.
  // Pressing the first decal again swaps the two marks, and the unchanged balance shows that it
  // costs nothing.
  play(R"(expect visible _itemDecal1/_txtEqiped2
          press _itemDecal1/_btnBuy
          expect visible _itemDecal1/_txtEqiped
          expect visible _itemDecal3/_txtEqiped2
          press pane_garage/_btnRace
          until state ToDoList)");
  EXPECT_EQ(coins(), left);
  EXPECT_THAT(spritesOf(*Car2DController::racing()), Contains("monstro_decal0.0.0"));
}

TEST_F(UpgradesTest, ADecalBoughtBeforeTheFirstTruckSelectionIsKept) {
  play("given veteran\ngiven truck 4\ngiven coins 5000");
  openGarageFromBriefing(1, 2);
  // Going back and opening the garage again leads to the truck cards, so no truck has been chosen
  // there yet. The decal must still be stored with truck 4, as index 1 for item 2.
  play("press _btnDecals\npress _itemDecal2/_btnBuy\npress _btnBack\nwait 1\npress _btnGarage\nuntil visible card_0");
  EXPECT_EQ(progress().GetCar(4).activeDecal, 1);
}

TEST_F(UpgradesTest, ATruckIsNeverSoldTheLevelsThatItComesWith) {
  play("given veteran\ngiven truck 4\ngiven truck 3");
  openGarageFromBriefing(1, 2);
  play(R"(expect visible _itemEngine/_objTextMax
          expect visible _itemTuning1/_txtEqiped
          press _btnRightScroll
          expect text _itemEngine/_txtLvlUpgrage "TL. 4" )");
}

TEST_F(UpgradesTest, ALinesPipsCountItsLevelsUpToAPremiumTrucksOwn) {
  const auto live = [](const char* name) {
    int count = 0;
    findObject("_itemEngine")->findObject([&](Object& part) {
      count += part.name == name && part.live() ? 1 : 0;
      // Returning false keeps the search from stopping at a match, so it visits all the parts and
      // the count is complete.
      return false;
    });
    return count;
  };
  play("given veteran\ngiven truck 4\ngiven truck 3");
  openGarageFromBriefing(1, 2);
  play("expect text _itemEngine/_txtLvlUpgrage \"TL. 6\"");
  EXPECT_EQ(live("pip"), 6);
  // Truck 3 comes with an engine of level 6, beyond what can be bought, and the row of sockets
  // grows to fit it. Truck 4 has level 4 and shows the usual row, one fewer than kUpgradeLevels,
  // because level 0 has no pip.
  EXPECT_EQ(live("socket"), 6);
  play("press _btnRightScroll\nexpect text _itemEngine/_txtLvlUpgrage \"TL. 4\"");
  EXPECT_EQ(live("pip"), 4);
  EXPECT_EQ(live("socket"), kUpgradeLevels - 1);
}

TEST_F(UpgradesTest, TheCarouselWrapsOverOwnedTrucksAndBarsThePremiumOnesDecals) {
  play("given veteran\ngiven truck 2\ngiven truck 4\ngiven truck 0");
  openGarage();
  // The garage opens on truck 0, the last one given. Going left wraps round to 4, the highest
  // truck owned.
  play("expect hidden pane_garage/_btnRace\npress _btnLeftScroll\nexpect text _txtNamecar \"Defender\"");
  EXPECT_EQ(game().RealActiveCar, 4);
  EXPECT_EQ(garage().totalUpgrades, 0) << "the levels that a truck comes with do not count";
  // Going left from 4 skips the unowned 3 and reaches truck 2, a premium one, which must turn the
  // open decal page back to the tuning parts. Two steps right then pass 4 and wrap round to 0.
  play(R"(press _btnDecals
          until visible _itemDecal1
          press _btnLeftScroll
          until visible _itemTuning1
          expect hidden _itemDecal1
          expect visible _itemEngine/_objTextMax
          press _btnRightScroll
          press _btnDecals
          press _btnRightScroll)");
  EXPECT_EQ(game().activeCar, 0);
}

TEST_F(UpgradesTest, TheRaceButtonTakesFuelOnceOrOffersMore) {
  play("given veteran\ngiven fuel 4");
  openGarageFromBriefing(1, 2);
  // A race takes 5 fuel, so with 4 the button leads to the fuel shop and the tank is left alone.
  play("press pane_garage/_btnRace\nuntil pressable fuel_0/_btnWatchVideo");
  EXPECT_EQ(fuel(), 4);

  GameEnergyLogic::instance().AddFuel(16);
  play("press _btnBack\npress level_1_2\nwait 1\npress _btnGarage\nuntil visible _itemEngine");
  // Called twice with no frame played in between, which is tighter than two taps could be. From 4
  // + 16 = 20 fuel, a single charge leaves 15.
  garage().ToDoLoadLevel();
  garage().ToDoLoadLevel();
  play("until state ToDoList");
  EXPECT_EQ(fuel(), 15);
}

TEST_F(UpgradesTest, TheFiguresFollowTheLevelsAndEveryRocketHasAnIcon) {
  play("start Levels");
  const auto start = Config::carStartValues(0);
  const auto steps = Config::carSettings(0);
  // The speed is cut to a whole number and then divided as one, so 1299 would give 12. Level 0 is
  // read from the start values, and level 2 from index 1 of the steps.
  EXPECT_EQ(TruckFigures::of(0).engine, int(start._engine.MaxSpeed) / 100);
  progress().GetCar(0).engineActLev = 2;
  EXPECT_EQ(TruckFigures::of(0).engine, int(steps.Engine[1]) / 100);

  for (int truck = 0; truck < kTruckCount; ++truck)
    for (int level = 0; level < kUpgradeLevels; ++level) {
      progress().GetCar(truck).activeWeapon = level;
      const TruckFigures figures = TruckFigures::of(truck);
      EXPECT_TRUE(findSprite(rocketIcon(figures.rocketKind, figures.rocketCount))) << truck << ", " << level;
    }
}

TEST_F(UpgradesTest, EveryTuningPartRaisesTheRamFigure) {
  play("start Levels");
  // Trucks 2 and 3 are left out. The parts stay fitted as the loop goes on, so each one is
  // compared with the figure that the parts before it had reached.
  for (int truck : {0, 1, 4, 5})
    for (int& part : progress().GetCar(truck).ramSkiner) {
      const int before = TruckFigures::of(truck).ram;
      part = 1;
      EXPECT_GT(TruckFigures::of(truck).ram, before) << "truck " << truck;
    }
}

} // namespace
} // namespace rivet
