#include "race_ui/windows/ReviveControllerForUI.h"

#include "app/GameManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "race/RaceManager.h"
#include "services/adverts/AdvertWrapper.h"

#include <fmt/format.h>

namespace rivet {
namespace {

RaceManager& race() { return *current<RaceManager>(); }

} // namespace

void ReviveControllerForUI::onEnable() {
  _close->onClick.add(this, &ReviveControllerForUI::Close);
  _video->onClick.add(this, &ReviveControllerForUI::Click);
}

void ReviveControllerForUI::onDisable() {
  _close->onClick.clear();
  _video->onClick.clear();
}

void ReviveControllerForUI::StartWindow() {
  if (TimerCorut.running())
    return;
  Window->setActive(true);
  TimerCorut = start(countDown());
}

std::string ReviveControllerForUI::timerText(float seconds) {
  // The nudge keeps 2.07, which a float holds as a little less, from reading 2.06.
  const int hundredths = int(std::max(seconds, 0.0f) * 100 + 0.001f);
  return fmt::format("00:{:02}:{:02}", hundredths / 100, hundredths % 100);
}

Routine ReviveControllerForUI::countDown() {
  for (float remaining = TimeToDie; remaining > 0 || world().time.scale == 0;) {
    // Its title would stick out from behind the pause window.
    Window->setActive(GameManager::instance().currentState != GameManager::gameState::Pause);
    remaining -= world().time.delta();
    Fill->fillAmount = clamp01(remaining / TimeToDie);
    Text_timer->setText(timerText(remaining));
    co_await nextFrame();
  }
  endOffer();
  race().OnDie();
}

void ReviveControllerForUI::endOffer() {
  race().TakeRevive = true;
  Window->setActive(false);
}

void ReviveControllerForUI::Close() {
  TimerCorut.stop();
  endOffer();
  race().OnDie();
}

void ReviveControllerForUI::Click() {
  TimerCorut.stop();
  endOffer();
  race().isStartedRevive = true;
  awaitsAnswer_ = true;
  GameManager::ShowOstrelleVideo("revive", true, [offer = Handle(this)](bool watched) {
    if (offer)
      offer->answer(watched);
  });
  start(watchVideo());
}

/// A video that is closed early gives no answer, which would leave the race without a truck for ever.
Routine ReviveControllerForUI::watchVideo() {
  while (AdvertWrapper::instance().videoPending())
    co_await nextFrame();
  answer(false);
}

void ReviveControllerForUI::answer(bool watched) {
  if (!std::exchange(awaitsAnswer_, false))
    return;
  if (watched)
    start(race().show());
  else
    race().OnDie();
}

} // namespace rivet
