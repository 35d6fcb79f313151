/*
 * Fills the pause window and opens it. ShowPause stores the location and mission that the picture
 * helpers of LevelPostcard read, switches the window on, then setMode chooses between the lines of
 * a level and those of a challenge. The texts come last, from the running challenge or from the
 * race manager's level data.
 */
#include "race_ui/windows/NewPauseController.h"

#include "app/Audio.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Kit.h"
#include "race/RaceManager.h"
#include "race_ui/GoalTexts.h"
#include "race_ui/InterfaceModel.h"

namespace rivet {

void NewPauseController::ShowPause(int location, SerializableClasses::LevelData::Mission data) {
  CurrentLocation = location;
  CurrentRaceTipe = data;
  ProgressManager::Settings& settings = progress().settings();
  settings.OpenWindow = false;
  SetMissionImage();
  SetLocationImage();
  _objPauseWindow->setActive(true);
  Anim->setFlag(ui::kOnFlag, true);
  Audio::Play("screen_on");

  // Comes after CurrentLocation is set, because setMode picks the restart button by it.
  setMode(settings.chalengesStart);
  if (settings.chalengesStart) {
    LocationText->setText(runningChallengeTitle());
    chalngesssTEXTpause2->setText(challengeGoalText(settings.runningChallenge()));
    CHEACK();
  } else {
    LocationText->setText(levelTitle(location, progress().levels().active_level));
    // The goal text comes from the race's own level data; the mission passed in chooses the
    // picture.
    ShowToDoForPause(current<RaceManager>()->levelData);
  }
}

void NewPauseController::setMode(bool challenge) {
  const bool byVideo = CurrentLocation == kTournamentLocation;
  // Hides both restart buttons in a challenge race, whatever the two lines below choose.
  BgRestart->setActive(!challenge);
  PauseRestert->object().setActive(!byVideo);
  PauseRestertADS->object().setActive(byVideo);
  ChalengsPause->setActive(challenge);
  ChalengsPause2->setActive(challenge);
  for (Object* levelOnly : {&CUPText->object(), &STARText->object(), MissionImages.Coins.get()})
    levelOnly->parent()->setActive(!challenge);
}

void NewPauseController::ShowToDoForPause(const SerializableClasses::LevelData& lData) {
  SetToDoTexts(lData.mission, int(lData.target));
}

void NewPauseController::SetToDoTexts(SerializableClasses::LevelData::Mission mission, int target) {
  STARText->setText(missionGoalText(mission, target));
}

void NewPauseController::CHEACK() { chalngesssTEXTpause->setText(current<InterfaceModel>()->challengeProgressText()); }

} // namespace rivet
