#include "race/RaceDisplay.h"

#include "app/ProgressManager.h"

namespace rivet {

bool isTutorialRace() {
  const ProgressManager::Levels& levels = progress().levels();
  return levels.active_pack == 1 && levels.active_level == 1 && progress().tutorial().tutorRace() == 0;
}

} // namespace rivet
