/*
 * Starts the wheel's spins, keeps their waiting times and pays the prizes. A press on a spin
 * button checks that nothing is under way, takes what the spin costs and goes through beginSpin,
 * which starts the turn routine. The landing comes back through the wheel's OnSpinEnded: spinEnded
 * stamps the timer, puts the sector into owed_ and starts the prize show, whose end calls
 * payPrize. spinType is set while a spin runs and owed_ while a prize is unpaid, so quitting can
 * tell from these two what must still be settled.
 */
#include "rewards/FortuneView.h"

#include "app/Audio.h"
#include "app/GameEnergyLogic.h"
#include "app/GameManager.h"
#include "app/ProgressManager.h"
#include "app/TimeStamps.h"
#include "app/config/PriceConfig.h"
#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/storage/Dates.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Kit.h"
#include "map/MapUIView.h"
#include "rewards/Fortune.h"
#include "rewards/Payout.h"
#include "rewards/PrizeShow.h"
#include "rewards/wheel/FortuneSector.h"
#include "services/AnalyticsManager.h"

#include <fmt/core.h>

namespace rivet {
namespace {

// The keys of their stamps.
constexpr std::string_view lastFreeSpin = "fortuneLastFreeSpin";
constexpr std::string_view lastVideoSpin = "fortuneLastVideoSpin";
constexpr int kWindUpFrames = 5;
constexpr double kFreeTurningSeconds = 3;

// Zero or below once the wait is over: 100 seconds into a wait of 300 it gives 200.
double secondsToFreeSpin() { return PriceConfig::instance().timers.freeFortune - secondsSinceStamp(lastFreeSpin); }

double secondsToVideoSpin() { return PriceConfig::instance().timers.videoFortune - secondsSinceStamp(lastVideoSpin); }

// A stored spin is enough by itself, so the button can be ready while its timer still runs.
bool hasFreeSpin() { return secondsToFreeSpin() <= 0 || progress().game().freespins > 0; }
bool hasVideoSpin() { return secondsToVideoSpin() <= 0; }
bool hasLoginGift() { return progress().facebook().fb_freeSpin() == 1; }

void showWait(ui::Button& button, ui::Label& caption, ui::Label& timer, bool ready, double secondsLeft) {
  button.setInteractable(ready);
  caption.object().setActive(ready);
  timer.object().setActive(!ready);
  if (!ready)
    timer.setText(formatSeconds(secondsLeft, "HH:mm:ss"));
}

void present(PrizeShow& show, const FortuneSector& prize, Action onEnd) {
  switch (prize.sectorType) {
  case FortuneSector::SectorType::Coins:
    return show.playCoins(prize.amount, std::move(onEnd));
  case FortuneSector::SectorType::Fuel:
    return show.playFuel(prize.amount, std::move(onEnd));
  case FortuneSector::SectorType::Discount:
    return show.play("portrait_truck_3", fmt::format("-{}%", prize.amount), std::move(onEnd));
  }
}

} // namespace

// Looks at the two timers alone, so stored free spins do not count. It rounds up: with 12.3 and 40
// seconds left it gives 13.
int FortuneView::minTimeToFreeOrVideoSpin() {
  const double seconds = std::min(secondsToFreeSpin(), secondsToVideoSpin());
  return seconds < 0 ? -1 : int(std::ceil(seconds));
}

int FortuneView::ticketPrice() const { return hasLoginGift() ? 0 : pTicketPrice; }

void FortuneView::Show(MapUIView* frame) {
  windowAnimator->setFlag(ui::kOnFlag, true);
  _mapUIView = frame;
  showPrice();
  // Brings the timers and the button covers up to date at once instead of at the next frame.
  onUpdate();
}

void FortuneView::Hide() { windowAnimator->setFlag(ui::kOnFlag, false); }

void FortuneView::onEnable() {
  fortune->OnSpinStarted.add(this, [this] { fortune->canSpin = false; });
  fortune->OnSpinEnded.add(this, &FortuneView::spinEnded);
  world().quitting.add(this, &FortuneView::settleBeforeQuitting);
}

void FortuneView::onStart() {
  btnFree->setOnClick(this, &FortuneView::SpinFree);
  btnVideo->setOnClick(this, &FortuneView::SpinVideo);
  btnBuy->setOnClick(this, &FortuneView::SpinCoins);
}

void FortuneView::onUpdate() {
  UpdateTimers();
  Checkout();
}

void FortuneView::onDisable() {
  fortune->OnSpinStarted.remove(this);
  fortune->OnSpinEnded.remove(this);
  world().quitting.remove(this);
  // A spin type still set here means that the spin has not ended, so turn() may not have lowered
  // the flag that beginSpin raised.
  if (spinType != SpinType::Default)
    progress().settings().OpenShopPremium = false;
}

// Both halves are needed: spinType covers the frames before the wheel moves, and the wheel itself
// is held by spinEnded while a prize is being shown.
bool FortuneView::maySpin() const { return spinType == SpinType::Default && fortune->isIdle(); }

void FortuneView::SpinFree() {
  if (!maySpin() || !hasFreeSpin())
    return;
  int& stored = progress().game().freespins;
  // A stored spin is used up first, even when the timer is ready too. With 2 stored, 1 remains,
  // and forRealfree tells spinEnded not to restart the wait.
  forRealfree = stored > 0;
  if (forRealfree)
    --stored;
  beginSpin(SpinType::Free);
}

void FortuneView::SpinVideo() {
  if (!maySpin() || !hasVideoSpin())
    return;
  // The window may be gone or another spin running when the answer comes, so the callback holds a
  // handle and asks maySpin again.
  GameManager::ShowOstrelleVideo("fortune", false, [view = Handle<FortuneView>(this)](bool watched) {
    if (!watched || !view || !view->maySpin())
      return;
    view->beginSpin(SpinType::Video);
    AnalyticsManager::LogEvent("video", "ads_watched", "spin");
  });
}

void FortuneView::SpinCoins() {
  if (!maySpin() || progress().game().currency < ticketPrice())
    return;
  // The price must be taken before the gift is cleared: ticketPrice() is 0 only while the gift is
  // there, and in the other order the gift spin would cost pTicketPrice.
  progress().game().currency -= ticketPrice();
  if (hasLoginGift())
    progress().facebook().p_fb_freeSpin = -1;
  if (_mapUIView)
    _mapUIView->showCoins();
  showPrice();
  beginSpin(SpinType::Coins);
}

void FortuneView::beginSpin(SpinType type) {
  // Saves the spent coins or stored spin before the wheel turns.
  ProgressManager::SaveAll();
  spinType = type;
  progress().settings().OpenShopPremium = true;
  Audio::Play("fortune_spin");
  fortune->canSpin = false;
  for (const auto& sector : fortune->sectors)
    sector->light(false);
  Checkout();
  start(turn());
}

// Opens the wheel just for DoFakeSpin, after a few frames' pause, and ends the fake turning three
// seconds later. The landing is not awaited here, as OnSpinEnded reports it.
Routine FortuneView::turn() {
  for (int frame = 0; frame < kWindUpFrames; ++frame)
    co_await nextFrame();
  fortune->canSpin = true;
  fortune->DoFakeSpin();
  co_await waitSeconds(kFreeTurningSeconds);
  fortune->SetIsFakeSpining(false);
  progress().settings().OpenShopPremium = false;
}

void FortuneView::spinEnded(int sector) {
  // Held as if by a finger, the wheel neither spins nor closes until the prize is paid.
  fortune->canSpin = true;
  fortune->SetIsDraging(true);
  // Must run before spinType is reset, as it decides which wait begins. Waits count from the
  // landing, not from the press; coin spins and stored spins stamp nothing.
  if (spinType == SpinType::Video)
    stampNow(lastVideoSpin);
  else if (spinType == SpinType::Free && !std::exchange(forRealfree, false))
    stampNow(lastFreeSpin);
  preferences().flush();
  spinType = SpinType::Default;
  // Recorded before the show starts, so that quitting in the middle of it still finds the prize.
  owed_ = sector;
  Audio::Play("fortune_win");
  present(*winAnimator, *fortune->sectors[sector], [this] { payPrize(); });
}

// Both the end of the show and quitting may call this. The exchange empties owed_, so the second
// call pays nothing. A discount, or fuel while isInfinite is set, adds nothing here but still
// saves and releases the wheel.
void FortuneView::payPrize() {
  if (!owed_)
    return;
  const FortuneSector& prize = *fortune->sectors[*std::exchange(owed_, {})];
  if (prize.sectorType == FortuneSector::SectorType::Coins)
    payCoins(prize.amount, _mapUIView);
  else if (prize.sectorType == FortuneSector::SectorType::Fuel && !progress().game().isInfinite)
    payFuel(prize.amount, _mapUIView);
  ProgressManager::SaveAll();
  fortune->SetIsDraging(false);
}

void FortuneView::settleBeforeQuitting() {
  if (spinType != SpinType::Default) {
    // Keeps turn() from resuming after the wheel has been stopped. stopNow has to come before
    // payPrize, which pays only what spinEnded has put into owed_.
    stopRoutines();
    progress().settings().OpenShopPremium = false;
    fortune->stopNow();
  }
  payPrize();
}

void FortuneView::showPrice() {
  if (hasLoginGift())
    txtCoinsText->setKey("FREE");
  else
    txtCoinsText->setNumber(pTicketPrice);
}

void FortuneView::Checkout() {
  // Covers all three buttons during a spin or a prize show, which UpdateTimers leaves out of
  // account.
  const bool busy = !maySpin();
  btnFreeStop->setActive(busy || !hasFreeSpin());
  btnVideoStop->setActive(busy || !hasVideoSpin());
  btnBuyStop->setActive(busy || progress().game().currency < ticketPrice());
}

void FortuneView::UpdateTimers() {
  showWait(*btnFree, *txtFreeText, *txtFreeTimer, hasFreeSpin(), secondsToFreeSpin());
  showWait(*btnVideo, *txtVideoText, *txtVideoTimer, hasVideoSpin(), secondsToVideoSpin());
  Freespins->object().setActive(hasFreeSpin());
  // The timer's own spin is not in the stored count, so with 0 stored and the timer ready the
  // label reads 1; with 3 stored it reads 3.
  Freespins->setNumber(std::max(progress().game().freespins, 1));
  btnBuy->setInteractable(progress().game().currency >= ticketPrice());
}

} // namespace rivet
