/*
 * Tests a prize wheel at two levels. A bare wheel of four equal sectors is turned by code and by
 * finger, and its angle and end events are checked directly. The game's wheel window is played
 * through scripts: a test opens it, usually rigs the weights so that one known sector wins, taps a
 * spin button, waits for the spin to end and compares coins, fuel, timers and buttons. The weights
 * belong to the open window, so rigging comes after opening and is repeated after a reopening.
 */
#include "app/GameEnergyLogic.h"
#include "app/TimeStamps.h"
#include "app/config/PriceConfig.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Canvas.h"
#include "rewards/Fortune.h"
#include "rewards/FortuneView.h"
#include "rewards/RewardsTest.h"
#include "rewards/wheel/FortuneSector.h"
#include "support/WorldTest.h"

#include <set>

namespace rivet {
namespace {

using enum FortuneSector::SectorType;

constexpr int kDiscountSector = 4;

class BareWheelTest : public WorldTest {
protected:
  // The whole weight lies on sector 2, one of four that span 90 degrees each, so the spins below
  // are expected to end around 180 degrees.
  BareWheelTest() {
    wheel.wheelTransform = wheel.object();
    wheel.weight = {0, 0, 1, 0};
    wheel.ZeroSectorAngle = 45;
    wheel.OnSpinEnded.add([this](int sector) { ended.push_back(sector); });
  }

  static ui::Pointer at(float degrees) { return {.position = direction(degrees) * 100.0f, .pressPosition = {100, 0}}; }

  FortuneBase& wheel = addObject("wheel").add<FortuneBase>();
  std::vector<int> ended;
};

TEST_F(BareWheelTest, ADirectSpinStopsWithinItsSectorEvenUnderAPause) {
  // The spin must not run on scaled game time, or it would not end here.
  world().time.scale = 0;
  wheel.omission = 0.5f;
  for (const bool fixed : {true, false}) {
    wheel.UseFixedParams = fixed;
    wheel.DoSpin();
    // The second call comes while the wheel is turning and must be ignored: one spin gives one
    // entry in ended.
    wheel.DoSpin();
    runSeconds(5.1);
    EXPECT_EQ(std::exchange(ended, {}), std::vector{2});
    // A sector reaches 45 degrees to either side of its middle; half of that is 22.5, and 0.1 is
    // left for rounding.
    EXPECT_NEAR(wheel.CurrentAngle(), 180, 22.6);
  }
}

TEST_F(BareWheelTest, FollowsAFingerAndSpinsTheWayItIsFlung) {
  wheel.TouchBegin(at(0));
  wheel.TouchMove(at(30));
  EXPECT_NEAR(wheel.CurrentAngle(), 30, 0.01);
  // Half a degree since the last move is too little for a fling, so the wheel stays idle. The ten
  // degrees below are enough.
  wheel.TouchEnd(at(30.5f));
  EXPECT_TRUE(wheel.isIdle());

  wheel.TouchBegin(at(0));
  wheel.TouchEnd(at(-10));
  runFrames(3);
  // signedAngle keeps the comparison right across the wrap at 0: an angle of 350 gives -40 and not
  // 320.
  EXPECT_LT(signedAngle(wheel.CurrentAngle() - 30), 0);
  runSeconds(5.1);
  EXPECT_EQ(ended, std::vector{2});
  EXPECT_NEAR(wheel.CurrentAngle(), 180, 0.1);
}

TEST_F(BareWheelTest, WithoutWeightsTheLastSectorWins) {
  wheel.weight = {0, 0, 0};
  // A sum of zero is reported as -1, and the draw then gives the last index, 2.
  EXPECT_EQ(wheel.totalWeight(), -1);
  EXPECT_EQ(wheel.getRandomSector(), 2);
}

class WheelTest : public RewardsTest {
protected:
  void open() {
    if (!session.started())
      play("start Levels");
    play("press _btnFortune\nuntil visible btnFree");
  }

  static Fortune& wheel() { return *current<Fortune>(); }

  // The stored flag ends the special treatment of a first draw, which leaves out some sectors.
  void rig(int sector) {
    preferences().setInteger("FortuneFirstSpin", 1);
    std::ranges::fill(wheel().weight, 0);
    wheel().weight[sector] = 1;
  }

  void finishSpin() {
    ASSERT_TRUE(Fortune::isBusy());
    ASSERT_TRUE(session.waitUntil([] { return !Fortune::isBusy(); }, 15));
    play("wait 0.1");
  }

  /// Judged by where the pictures are on the screen.
  static const FortuneSector& underThePointer() {
    const Vec2 pointer = ui::screenPosition(*findObject("pointer"));
    return *std::ranges::min(wheel().sectors, {}, [pointer](const auto& sector) {
      return glm::distance(pointer, ui::screenPosition(*sector->object().child("1/picture")));
    });
  }
};

TEST_F(WheelTest, SectorsWinByTheirWeights) {
  open();
  constexpr int kDraws = 100'000;
  std::vector<int> wins(wheel().weight.size());
  for (int draw = 0; draw < kDraws; ++draw)
    ++wins[wheel().getRandomSector()];
  // With 100,000 draws the standard deviation of a share is at most 0.0016, so 0.005 allows for
  // more than three deviations.
  for (std::size_t sector = 0; sector < wins.size(); ++sector)
    EXPECT_NEAR(double(wins[sector]) / kDraws, wheel().weight[sector] / wheel().totalWeight(), 0.005) << sector;
}

TEST_F(WheelTest, TheFirstDrawAvoidsTheSmallPrizesUnlessThereAreNoOthers) {
  open();
  std::set<int> drawn;
  for (int draw = 0; draw < 2000; ++draw) {
    // Without the key each draw counts as the first. Sectors 0, 7 and 8 are the ones that must not
    // come up.
    preferences().remove("FortuneFirstSpin");
    drawn.insert(wheel().getRandomSector());
  }
  EXPECT_EQ(drawn, (std::set{1, 2, 3, 4, 5, 6, 9}));
  rig(7);
  preferences().remove("FortuneFirstSpin");
  EXPECT_EQ(wheel().getRandomSector(), 7);
}

TEST_F(WheelTest, TheSectorUnderThePointerIsThePrizePaid) {
  play("given coins 100000\ngiven fuel 100");
  open();
  const auto weights = wheel().weight;
  for (int spin = 0; spin < 40; ++spin) {
    // Each sector once, and then as they come.
    if (spin < std::ssize(weights))
      rig(spin);
    else
      wheel().weight = weights;
    const int coinsBefore = coins(), fuelBefore = GameEnergyLogic::instance().Energy();
    play("tap btnBuy");
    finishSpin();
    const FortuneSector& prize = underThePointer();
    // Adding back the price of 500 leaves the prize: a win of 1000 raises the balance by 500, and
    // 500 + 500 = 1000.
    EXPECT_EQ(coins() - coinsBefore + 500, prize.sectorType == Coins ? prize.amount : 0) << spin;
    EXPECT_EQ(GameEnergyLogic::instance().Energy() - fuelBefore, prize.sectorType == Fuel ? prize.amount : 0) << spin;
    EXPECT_TRUE(prize.imageToActivate.front()->active());
  }
}

TEST_F(WheelTest, ThePriceAndThePrizeAreSavedAtOnce) {
  play("given coins 1000");
  open();
  play("tap btnBuy");
  killAndOpen();
  EXPECT_EQ(coins(), 500);
  open();
  rig(6);
  play("tap btnBuy");
  finishSpin();
  killAndOpen();
  EXPECT_EQ(coins(), 1000);
}

TEST_F(WheelTest, QuittingAtAnyMomentOfASpinPaysItsPrizeOnce) {
  play("given coins 1000");
  int expected = 1000;
  // The wind-up, the free turning, the slowing down, the applause, and after it.
  for (const char* wait : {"wait 0", "wait 1", "wait 4", "until visible winAnimator/caption", "wait 12"}) {
    open();
    rig(6);
    play(fmt::format("tap btnBuy\n{}\nrestart\nstart Levels", wait));
    // Each pass nets 500, so the balance goes from 1500 up to 3500. A prize lost or paid twice
    // would shift it by 1000.
    EXPECT_EQ(coins(), expected += 1000 - 500) << wait;
  }
  open();
  play("tap btnFree\nwait 4\nrestart\nstart Levels");
  open();
  play("expect visible txtFreeTimer");
}

TEST_F(WheelTest, FreeAndVideoSpinsReturnOnTheirTimers) {
  const auto timers = PriceConfig::instance().timers;
  progress().game().freespins = 1;
  open();
  // The stored free spin comes on top of the timed one, so the button survives the first pass and
  // gives way to the timer after the second.
  for (const bool anotherIsLeft : {true, false}) {
    play("tap btnFree");
    finishSpin();
    play(anotherIsLeft ? "expect pressable btnFree" : "expect visible txtFreeTimer");
  }
  EXPECT_EQ(FortuneView::minTimeToFreeOrVideoSpin(), -1);

  play("tap btnVideo");
  watchVideo();
  finishSpin();
  EXPECT_NEAR(FortuneView::minTimeToFreeOrVideoSpin(), timers.videoFortune, 4);
  play(fmt::format("clock {}\nuntil pressable btnVideo 1\nexpect visible txtFreeTimer", timers.videoFortune));
  play(fmt::format("clock {}\nuntil pressable btnFree 1", timers.freeFortune));
}

TEST_F(WheelTest, TheDiscountRunsForItsTimeAndCannotBeWonMeanwhile) {
  open();
  EXPECT_EQ(Fortune::DiscountCarsSecondsAvailable(), -1);
  rig(kDiscountSector);
  play("tap btnFree");
  finishSpin();
  const int period = PriceConfig::instance().timers.discountDragon;
  EXPECT_NEAR(Fortune::DiscountCarsSecondsAvailable(), period, 4);
  EXPECT_EQ(wheel().weight[kDiscountSector], 0);

  killAndOpen();
  open();
  // The running discount has set this weight to 0. Rigging it back forces the draw onto the
  // sector, which now pays 1500 coins.
  rig(kDiscountSector);
  play("expect visible sector4/2/amount\ntap btnVideo");
  watchVideo();
  finishSpin();
  EXPECT_EQ(coins(), 1500);
  session.moveClock(period);
  EXPECT_FALSE(Fortune::DiscountCarsIsAvailable());
}

TEST_F(WheelTest, WithUnlimitedFuelItGivesNoFuelAndStillDoesNotPayForItself) {
  progress().game().isInfinite = true;
  progress().game().boughtCars[3] = true;
  open();
  float average = 0;
  for (std::size_t i = 0; const auto& sector : wheel().sectors) {
    const float chance = wheel().weight[i++] / wheel().totalWeight();
    EXPECT_EQ(chance == 0, sector->sectorType == Fuel);
    average += chance * float(sector->amount);
  }
  EXPECT_LT(average, wheel().fortuneView->pTicketPrice);
}

TEST_F(WheelTest, TheFirstSocialLoginBuysOneSpin) {
  progress().facebook().p_fb_freeSpin = 1;
  open();
  rig(0);
  play("expect text btnBuy \"Free\"\ntap btnBuy");
  finishSpin();
  play("expect text btnBuy \"500\"\nexpect visible btnBuyStop");
  EXPECT_EQ(coins(), 0);
}

TEST_F(WheelTest, ItStaysUntilThePrizeIsPaid) {
  open();
  rig(6);
  // Neither Escape nor the cleared OpenWindow may close the window during the spin. It closes
  // afterwards, with the 1000 coins paid.
  play("tap btnFree\nkey Escape\nwait 1");
  settings().OpenWindow = false;
  play("wait 3\nexpect visible btnFree\nuntil hidden btnFree\nwait 0.5");
  EXPECT_EQ(coins(), 1000);
  EXPECT_FALSE(current<Fortune>());
}

} // namespace
} // namespace rivet
