/*
 * Keeps the frame's counters, badges and timers in step with the saved progress. A counter is
 * written either at once or by a countUp() routine in small steps. followBalances() compares the
 * last balance shown with the stored one and rewrites the label when they differ, but keeps off a
 * counter while its routine runs. The free spin's timer and the attention icons have endless
 * routines of their own.
 */
#include "app/GameEnergyLogic.h"
#include "app/ProgressManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Log.h"
#include "engine/text/Translations.h"
#include "engine/ui/Kit.h"
#include "map/MapUIView.h"
#include "map/SpinCountdown.h"
#include "map/Trophies.h"
#include "map/widgets/ItemRestorFuel.h"
#include "vehicle/Upgrades.h"

#include <fmt/core.h>

namespace rivet {
namespace {

constexpr double kCountStepSeconds = 0.1;

int coinBalance() { return progress().game().currency; }
int fuelBalance() { return GameEnergyLogic::instance().Energy(); }

} // namespace

void MapUIView::SetCoins(std::string CoinsValue) {
  if (_txtCoins)
    _txtCoins->setText(std::move(CoinsValue));
  // A change of coins can change which upgrades are within reach, so the badge is refreshed even
  // where there is no coin label.
  showUpgradeBadge();
}

void MapUIView::showUpgradeBadge() {
  if (_objUpdAvalibl)
    _objUpdAvalibl->setActive(UpgragesChecker::IsAnyUpgradeAvailable(UpgragesChecker::kAnyTruck, false));
}

void MapUIView::SetFuel(std::string FuelValue) {
  if (!_txtFuel)
    return;
  const bool unlimited = progress().game().isInfinite;
  // Written even while the label is hidden, so the number is right when unlimited fuel ends.
  _txtFuel->setText(std::move(FuelValue));
  _txtFuel->object().setActive(!unlimited);
  _objInfinityFuel->setActive(unlimited);
}

void MapUIView::SetCupsStar(std::string cupsText, std::string starText) {
  if (!_txtCups || !_txtStars)
    return logError("Not all object all references!!!");
  _txtCups->setText(std::move(cupsText));
  _txtStars->setText(std::move(starText));
}

void MapUIView::showCoins() { SetCoins(std::to_string(seenCoins_ = coinBalance())); }
void MapUIView::showFuel() { SetFuel(std::to_string(seenFuel_ = fuelBalance())); }

void MapUIView::showTrophies() {
  // Ties the "/72" in the texts to the constants: changing either one stops the build here.
  static_assert(kLocationCount * Trophies::kCountedLevels == 72);
  SetCupsStar(std::to_string(totalCups()) + "/72", std::to_string(totalStars()) + "/72");
}

void MapUIView::showFuelSpent() {
  if (!progress().game().isInfinite)
    _animMinusFuel->fire("is_SHOW");
  showFuel();
}

void MapUIView::followBalances() {
  // countUp() leaves seenCoins_ alone, so after a count the first update usually finds a
  // difference and shows the balance once more.
  if (!coinCount_.running() && seenCoins_ != coinBalance())
    showCoins();
  if (!fuelCount_.running() &&
      (seenFuel_ != fuelBalance() || _objInfinityFuel->active() != progress().game().isInfinite))
    showFuel();
}

void MapUIView::SetCoinsIenumerator(int Value, int Tackts) {
  coinCount_.stop();
  coinCount_ = start(countUp(_animCoins, &MapUIView::SetCoins, coinBalance, Value, Tackts));
}

void MapUIView::SetFuelIenumerator(int Value, int Tackts) {
  fuelCount_.stop();
  fuelCount_ = start(countUp(_animFuel, &MapUIView::SetFuel, fuelBalance, Value, Tackts));
}

Routine MapUIView::countUp(Handle<Animator> pulse, void (MapUIView::*write)(std::string), int (*balance)(), int gain,
                           int steps) {
  // The gain is already in the balance, so the count starts below it. With a balance of 1250, a
  // gain of 100 and 8 steps it starts at 1150, adds 100 / 8 = 12 each time and reaches 1246; the
  // write after the loop puts in the exact 1250. With no steps the balance is written at once.
  int shown = balance() - gain;
  pulse->setFlag(ui::kOnFlag, true);
  for (int step = 0; step < steps; ++step) {
    co_await waitRealSeconds(kCountStepSeconds);
    shown += gain / steps;
    (this->*write)(std::to_string(shown));
  }
  (this->*write)(std::to_string(balance()));
  pulse->setFlag(ui::kOnFlag, false);
}

int MapUIView::totalCups() { return Trophies::total().cups; }
int MapUIView::totalStars() { return Trophies::total().stars; }

bool MapUIView::CheckMission() {
  // An empty list counts as all completed, so no mission is open then.
  return !std::ranges::all_of(progress().settings().dailyChal, &ProgressManager::ForChalenges::Completed);
}

bool MapUIView::CheckFuel() { return ItemRestorFuel::isTankFull(); }

void MapUIView::showRefill() {
  // The parent is switched, so the whole refill display goes when the tank is full, not just its
  // fill.
  _imgFill->object().parent()->setActive(!CheckFuel());
  _imgFill->fillAmount = ItemRestorFuel::refillShare();
}

Routine MapUIView::countDownToSpin() {
  for (;;) {
    // No value means that a spin is ready: the label then reads "SPIN" and the dice animator is
    // switched on.
    const std::optional<std::string> wait = timeToNextSpin();
    _txtTimerFortune->setText(wait.value_or(translate("SPIN")));
    _animDice->setFlag(ui::kOnFlag, !wait);
    co_await nextFrame();
  }
}

Routine MapUIView::drawAttention() {
  for (;;) {
    // The round is started and not waited for. With the defaults of 5 and 1, a round of more than
    // five icons is still running when the next begins.
    start(nudgeIcons());
    co_await waitRealSeconds(DelayAnims);
  }
}

Routine MapUIView::nudgeIcons() {
  for (const Handle<Animator>& icon : _listAnimatorsIcons) {
    icon->fire("is_on");
    co_await waitRealSeconds(offsetAnims);
  }
  for (const Handle<ClipPlayer>& icon : _listAnimsIcons) {
    icon->play();
    co_await waitRealSeconds(offsetAnims);
  }
}

} // namespace rivet
