/*
 * Fills the briefing for one level and leads on from it to the garage or the race. ShowToDo keeps
 * a copy of the level, draws its pictures and goals, opens the window and then binds the buttons
 * and offers the trucks. The later clicks work from that copy and from the active truck in the
 * shared progress, which showTruck reads again after each change.
 */
#include "race_ui/NewBriefingWindow.h"

#include "app/Audio.h"
#include "app/LevelNames.h"
#include "app/ProgressManager.h"
#include "app/language/interfacesLocalizator.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Kit.h"
#include "garage/NewGarageController.h"
#include "map/MapUIView.h"
#include "map/RaceLauncher.h"
#include "race_ui/GoalTexts.h"
#include "vehicle/Upgrades.h"

namespace rivet {

// The active pack and level must be set before the call: the location and the ticks for goals
// already met come from them, not from the argument. Clearing the challenge flag makes the coming
// race an ordinary one.
void NewBriefingWindow::ShowToDo(const LevelData& lData) {
  leveData = lData;
  progress().settings().chalengesStart = false;
  const int location = progress().levels().active_pack;
  const auto& won = progress().levels().Pack().Level();
  SetLocationImage(location);
  SetMissionImage(location, lData.mission);
  SetToDoTexts(won.isFirstPlace, won.isMissionWin, lData.mission, int(lData.target));
  // Exactly one of the two start buttons is on, which is why both can be bound to the same
  // handler.
  _btnRace->object().setActive(location != kTournamentLocation);
  _btnRaceADS->object().setActive(location == kTournamentLocation);

  Audio::Play("screen_on");
  progress().settings().OpenWindow = true;
  _animGlobal->setFlag(ui::kOnFlag, true);
  bindButtons();
  offerTrucks();
}

void NewBriefingWindow::bindButtons() {
  _btnRace->setOnClick(this, &NewBriefingWindow::ToDoLoadLevel);
  _btnRaceADS->setOnClick(this, &NewBriefingWindow::ToDoLoadLevel);
  _btnGarage->setOnClick(this, &NewBriefingWindow::openGarage);
  _btnLeft->setOnClick(this, [this] { LeftRightBtn(-1); });
  _btnRight->setOnClick(this, [this] { LeftRightBtn(1); });
}

void NewBriefingWindow::SetLocationImage(int CurrentLocation) {
  showLocationPicture(_listLocationImages, CurrentLocation);
  locationName->setKey(locationNameKey(CurrentLocation));
}

void NewBriefingWindow::SetMissionImage(int CurrentLocation, LevelData::Mission CurrentRaceTipe) {
  showMissionPicture(_missionImages1_4, _missionImages5_5, CurrentLocation, CurrentRaceTipe);
}

void NewBriefingWindow::SetToDoTexts(bool isCup, bool isStar, LevelData::Mission CurrentRaceTipe, int target) {
  _localizator->Refresh();
  _txtCupText->setText(_localizator->GetWord(interfacesLocalizator::WinTheRace));
  _txtStarText->setText(missionGoalText(CurrentRaceTipe, target));
  cupWon->setActive(isCup);
  starWon->setActive(isStar);
}

void NewBriefingWindow::offerTrucks() {
  auto& game = progress().game();
  const bool lent = progress().levels().isTurnire;
  // Outside the tournament the player's own truck is put back, so a lent one does not carry over
  // into the next briefing.
  game.activeCar = lent ? kTournamentTruck : game.RealActiveCar;
  carousel_.restock();
  // A lent truck cannot be swapped, so the arrows go even when the carousel has others to offer.
  for (ui::Button* arrow : {_btnLeft, _btnRight})
    arrow->object().setActive(!lent && carousel_.offersChoice());
  showTruck();
}

void NewBriefingWindow::LeftRightBtn(int direction) {
  carousel_.turn(direction);
  showTruck();
}

void NewBriefingWindow::showTruck() {
  const int truck = progress().game().activeCar;
  _mapUI->showActiveTruck();
  truckName->setKey(truckNameKey(truck));
  _objNotifi->setActive(UpgragesChecker::IsAnyUpgradeAvailable(truck, false));
}

// Does nothing once a race is being launched. It needs the level that ShowToDo stored, and it
// lowers the window's flag before the garage opens.
void NewBriefingWindow::openGarage() {
  if (RaceLauncher::underWay())
    return;
  _animGlobal->setFlag(ui::kOnFlag, false);
  progress().settings().OpenGarageWhithBriefing = true;
  _mapUI->garage().Show(*leveData);
}

void NewBriefingWindow::ToDoLoadLevel() {
  if (leveData)
    RaceLauncher::race(*leveData, {.showsFuelSpent = true, .reportsVideo = true});
}

} // namespace rivet
