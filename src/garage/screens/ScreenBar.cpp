#include "garage/screens/ScreenBar.h"

#include "app/GameEnergyLogic.h"
#include "app/ProgressManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Object.h"
#include "engine/storage/Dates.h"
#include "engine/text/Translations.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "rewards/FortuneView.h"

namespace rivet {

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
    const int seconds = FortuneView::minTimeToFreeOrVideoSpin();
    const bool ready = seconds <= 0 || progress().game().freespins > 0;
    fortuneTimer->setText(ready ? translate("FREE") : formatSeconds(seconds, "HH:mm:ss"));
    turning->setEnabled(ready);
    glow->setActive(ready);
    // Fuel comes back by itself, and the wheel pays out over the screen.
    showBalances();
    co_await nextFrame();
  }
}

} // namespace rivet
