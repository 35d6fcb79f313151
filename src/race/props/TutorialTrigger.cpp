/*
 * Shows its hint once; isShowed is set only in a tutorial race, before the hint is requested.
 */
#include "race/props/TutorialTrigger.h"

#include "race/RaceManager.h"

namespace rivet {

void TutorialTrigger::onTruckEnter() {
  if (!isTutorialRace() || std::exchange(isShowed, true))
    return;
  RaceManager::instance()->ShowTutorial(typeTutorialTriger);
  object().setActive(false);
}

} // namespace rivet
