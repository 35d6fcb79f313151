/*
 * Runs the wheel-of-fortune window from opening to removal. Show reuses the current window or
 * spawns one, and enabling it takes out prizes the player cannot use. A finished spin goes to
 * markWinner, which lights the sector and starts the truck discount if that was won. Hide slides
 * the window away and destroys it after a short wait, while CloseAndDestroy removes it at once.
 * Both leave the shared current window empty, so the next Show builds a fresh one.
 */
#include "rewards/Fortune.h"

#include "app/Audio.h"
#include "app/ProgressManager.h"
#include "app/TimeStamps.h"
#include "app/config/PriceConfig.h"
#include "app/language/LocalizationObjectReferences.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "engine/storage/Preferences.h"
#include "rewards/FortuneView.h"
#include "rewards/wheel/FortuneSector.h"

namespace rivet {
namespace {

constexpr std::string_view kFirstSpinKey = "FortuneFirstSpin";
constexpr int kSmallPrizes[] = {0, 7, 8};
constexpr int kFuelPrizes[] = {0, 2, 3, 5};
constexpr int kDiscountedTruck = 3;
constexpr std::size_t kSiblingIndex = 2;
constexpr double kClosingSeconds = 0.4;

bool isSmallPrize(int sector) { return std::ranges::count(kSmallPrizes, sector) > 0; }

// Tells whether a redraw could reach anything but a small prize.
bool offersLargePrize(const std::vector<std::uint8_t>& weights) {
  for (int sector = 0; sector < int(weights.size()); ++sector)
    if (weights[sector] > 0 && !isSmallPrize(sector))
      return true;
  return false;
}

double discountSecondsLeft() {
  return PriceConfig::instance().timers.discountDragon - secondsSinceStamp(Fortune::kDiscountKey);
}

} // namespace

void Fortune::Show(Action callback, Object* parent, MapUIView* frame) {
  // A reference to the shared slot, so CloseAndDestroy empties it here too and the spawn below
  // fills it.
  Handle<Fortune>& window = current<Fortune>();
  // One that is sliding away has spent weights, and its end is already settled.
  if (window && window->closing_.running())
    CloseAndDestroy();
  if (!window) {
    window = spawnRequired(kTemplate, parent).get<Fortune>();
    window->object().setSiblingIndex(kSiblingIndex);
  }
  window->callbackSpinEnded = std::move(callback);
  window->object().setActive(true);
  window->fortuneView->Show(frame);
  Audio::Play("screen_on");
}

void Fortune::Hide() {
  // Does nothing during a spin or while already closing, so repeated calls neither cut a spin
  // short nor run the callback again.
  if (!isIdle() || closing_.running())
    return;
  fortuneView->Hide();
  closing_ = after(waitSeconds(kClosingSeconds), [this] {
    object().setActive(false);
    object().destroy();
    current<Fortune>() = nullptr;
  });
  // The callback runs on closing as well as after each spin, so it must bear being called more
  // than once.
  if (callbackSpinEnded)
    callbackSpinEnded();
  Audio::Play("screen_off");
}

void Fortune::CloseAndDestroy() {
  // The slot is emptied before the object is destroyed, so nothing finds a dying window through
  // it.
  if (Fortune* window = std::exchange(current<Fortune>(), nullptr)) {
    window->object().setActive(false);
    window->object().destroy();
  }
}

bool Fortune::isBusy() { return current<Fortune>() && !current<Fortune>()->isIdle(); }

LocalizationObjectReferences* Fortune::GetFortuneLolization() {
  const Fortune* window = current<Fortune>();
  return window ? window->object().findInChildren<LocalizationObjectReferences>(Search::All) : nullptr;
}

bool Fortune::DiscountCarsIsAvailable() { return discountSecondsLeft() > 0; }

int Fortune::DiscountCarsSecondsAvailable() {
  // With no stamp the answer is -1; a discount that has run out gives zero or a negative number
  // too.
  if (!preferences().has(kDiscountKey))
    return -1;
  // A stamp that cannot be read lies two thousand years back.
  constexpr double kLimit = std::numeric_limits<int>::max();
  // Two thousand years are about 63 billion seconds, far past the 2.1 billion an int holds, and
  // converting such a double is undefined. So it is clamped first.
  return int(std::clamp(discountSecondsLeft(), -kLimit, kLimit));
}

int Fortune::getRandomSector() {
  int sector = FortuneBase::getRandomSector();
  if (preferences().has(kFirstSpinKey))
    return sector;
  // The first spin is redrawn until it gives a larger prize. Without the second test the loop
  // might never end when all larger prizes weigh zero.
  while (isSmallPrize(sector) && offersLargePrize(weight))
    sector = FortuneBase::getRandomSector();
  preferences().setInteger(kFirstSpinKey, 1);
  return sector;
}

bool Fortune::takeBackKey() {
  // Over the shop the wheel keeps the key from leaving the screen, and only its own button closes it.
  return !closing_.running();
}

void Fortune::onEnable() {
  OnSpinEnded.add(this, &Fortune::markWinner);
  dropUselessPrizes();
}

void Fortune::onUpdate() {
  // Asked on every update while the flag is down, so a spin in progress is finished before the
  // window closes.
  if (!progress().settings().OpenWindow)
    Hide();
}

void Fortune::dropUselessPrizes() {
  const ProgressManager::Game& game = progress().game();
  // A discount that is already running, or is for a truck already owned, would be worth nothing,
  // so its sector pays coins.
  if (DiscountCarsIsAvailable() || game.boughtCars[kDiscountedTruck]) {
    const auto discount = std::ranges::find_if(sectors, [](const auto& sector) { return sector->isDiscount(); });
    if (discount != sectors.end())
      (*discount)->turnIntoCoins(kCoinsForDiscount);
  }
  if (game.isInfinite)
    for (const int sector : kFuelPrizes)
      weight[sector] = 0;
}

void Fortune::markWinner(int sector) {
  for (const auto& each : sectors)
    each->light(each == sectors[sector]);
  if (sectors[sector]->isDiscount()) {
    // The stamp starts the discount's clock and is flushed at once. The zero weight takes the
    // prize out of this window's later spins; a new window finds the discount running and turns
    // the sector into coins.
    stampNow(kDiscountKey);
    preferences().flush();
    weight[sector] = 0;
  }
  if (callbackSpinEnded)
    callbackSpinEnded();
}

} // namespace rivet
