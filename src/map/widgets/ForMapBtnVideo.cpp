/*
 * Shows the coin and fuel buttons each frame as their video allowances permit, and hides both
 * while p_tutorShop is 0, the game is paused or finished, or a window is open. ShowReclama plays a
 * video, and the pay methods then grant the reward, count the video against its allowance and
 * refresh the map's figures before progress is saved.
 */
#include "map/widgets/ForMapBtnVideo.h"

#include "app/Audio.h"
#include "app/GameEnergyLogic.h"
#include "app/GameManager.h"
#include "app/ProgressManager.h"
#include "engine/core/Object.h"
#include "map/MapUIView.h"
#include "map/VideoAllowance.h"

namespace rivet {

void ForMapBtnVideo::onUpdate() {
  using enum GameManager::gameState;
  const auto state = GameManager::instance().currentState;
  if (progress().tutorial().p_tutorShop == 0 || state == Pause || state == Finish || progress().settings().OpenWindow)
    return hideButtons();
  ruby();
  fuel();
}

void ForMapBtnVideo::ruby() { AdCoin->setActive(VideoAllowance::coins().available()); }
void ForMapBtnVideo::fuel() { AdFuel->setActive(!progress().game().isInfinite && VideoAllowance::fuel().available()); }

void ForMapBtnVideo::hideButtons() {
  AdCoin->setActive(false);
  AdFuel->setActive(false);
}

void ForMapBtnVideo::ShowReclama(bool Coin) {
  if ((Coin ? VideoAllowance::coins() : VideoAllowance::fuel()).videosLeft() == 0)
    return;
  // This component may be gone when the video ends, so the callback holds a handle and pays
  // nothing without it.
  GameManager::ShowOstrelleVideo(Coin ? "free_coins" : "free_fuel", true, [self = Handle(this), Coin](bool watched) {
    if (!watched || !self)
      return;
    if (Coin)
      self->payCoins();
    else
      self->payFuel();
    ProgressManager::SaveAll();
  });
}

void ForMapBtnVideo::payCoins() {
  progress().game().currency += coinAdd;
  VideoAllowance::coins().noteWatched();
  Audio::Play("shop_coins_added");
  mapUI->showCoins();
}

void ForMapBtnVideo::payFuel() {
  GameEnergyLogic::instance().AddFuel(fuelAdd);
  VideoAllowance::fuel().noteWatched();
  Audio::Play("fuel");
  mapUI->showFuel();
}

} // namespace rivet
