/*
 * Picks the picture of a race's goal, by location and mission in a normal race and by what the
 * running challenge counts in a challenge race.
 */
#include "race_ui/windows/LevelPostcard.h"

#include "race_ui/GoalTexts.h"

namespace rivet {

void LevelPostcard::SetMissionImage() const {
  const ProgressManager::Settings& settings = progress().settings();
  if (!settings.chalengesStart)
    return showMissionPicture(MissionImages, MissionImagesNEW, CurrentLocation, CurrentRaceTipe);
  // Both sets are cleared first, so with no running challenge type neither keeps an old picture.
  MissionImages.hideAll();
  MissionImagesNEW.hideAll();
  if (const auto type = settings.runningChallengeType())
    MissionImages.pictureOf(missionLike(*type), CurrentLocation)->setActive(true);
}

} // namespace rivet
