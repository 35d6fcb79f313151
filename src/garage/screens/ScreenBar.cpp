#include "garage/screens/ScreenBar.h"

#include "app/GameEnergyLogic.h"
#include "app/ProgressManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Object.h"
#include "engine/text/Translations.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "map/SpinCountdown.h"
#include "rewards/Fortune.h"

namespace rivet {

void ScreenBar::startBar(Component& screen, Action leave, Action refresh) const {
  // The flag is saved, but the window that set it went with its scene.
  progress().settings().OpenWindow = false;
  // With a window open the button closes it; the wheel sees the flag clear and closes once its prize is paid.
  BackButton->onClick.add(&screen, [leave = std::move(leave)] {
    if (!std::exchange(progress().settings().OpenWindow, false) && !Fortune::isBusy())
      leave();
  });
  // It opens the wheel: a button that lights up with the free spin's timer and then does nothing would be a dead end.
  btnFortune->onClick.add(&screen, [this, refresh = std::move(refresh)] {
    if (!std::exchange(progress().settings().OpenWindow, true))
      Fortune::Show(refresh, wheelHolder, nullptr);
  });
  screen.start(countDownToSpin());
}

void ScreenBar::SetCoins(int coins) const { coinsLabel->setNumber(coins); }

void ScreenBar::SetFuel(std::string fuel) const {
  const bool unlimited = progress().game().isInfinite;
  FueLabel->setText(std::move(fuel));
  FueLabel->object().setActive(!unlimited);
  infinityFuel->setActive(unlimited);
}

void ScreenBar::showBalances() const {
  SetCoins(progress().game().currency);
  SetFuel(std::to_string(GameEnergyLogic::instance().Energy()));
}

Routine ScreenBar::countDownToSpin() const {
  const Handle<ClipPlayer> turning = btnFortune->object().child("Art/Button")->get<ClipPlayer>();
  const Handle<Object> glow = btnFortune->object().child("Art/glow");
  for (;;) {
    const std::optional<std::string> wait = timeToNextSpin();
    fortuneTimer->setText(wait.value_or(translate("FREE")));
    turning->setEnabled(!wait);
    glow->setActive(!wait);
    // Fuel comes back by itself, and the wheel pays out over the screen.
    showBalances();
    co_await nextFrame();
  }
}

} // namespace rivet
