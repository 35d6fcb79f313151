/*
 * Steps through the pages with one counter: a click shows the page at currentFrame and hides the
 * one before, and the click after the last page schedules the first race.
 */
#include "race_ui/ComixView.h"

#include "app/Audio.h"
#include "app/GameManager.h"
#include "app/LevelNames.h"
#include "app/ProgressManager.h"
#include "engine/animation/Animator.h"

namespace rivet {

void ComixView::onStart() {
  Audio::PlayBackgroundMusic("music_interface");
  OnBtnNextClick();
}

void ComixView::OnBtnNextClick() {
  // With three pages the closing click moves currentFrame from 3 to 4; from then on clicks return
  // here, so the race is loaded once.
  if (currentFrame > images.size())
    return;
  if (currentFrame < images.size())
    images[currentFrame]->setActive(true);
  else
    after(waitSeconds(WaitTime), [this] { loadFirstRace(); });
  if (currentFrame > 0)
    images[currentFrame - 1]->get<Animator>()->fire("Hide");
  ++currentFrame;
}

void ComixView::OnBtnPushAudio() { Audio::PlayAsync("btn_push"); }

void ComixView::loadFirstRace() {
  Audio::Play("car_gas");
  progress().levels().active_pack = 1;
  progress().levels().active_level = 1;
  GameManager::instance().LoadLevel(raceSceneName(1, 1), true);
}

} // namespace rivet
