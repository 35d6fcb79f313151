/*
 * Fills, opens and closes the panel that states a level's goals. ShowToDo keeps the level, sets
 * texts, pictures, prizes, truck and buttons, and then plays the opening clip; CloseToDoList
 * undoes this when the clip has run back. The mission and target come from the level passed in,
 * but the title, location and prizes come from the player's progress, so the progress must already
 * point to the same level.
 */
#include "app/Audio.h"
#include "app/GameManager.h"
#include "app/ProgressManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/text/Translations.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "map/RaceLauncher.h"
#include "map/Showroom.h"
#include "map/windows/GalleryCanvasViewWindows.h"
#include "race_ui/GoalTexts.h"
#include "vehicle/Car2DController.h"
#include "vehicle/DisplayTruck.h"
#include "vehicle/Upgrades.h"

namespace rivet {
namespace {

// A prize already won is half transparent and still; one yet to win is opaque and animated. Both
// cases are set in full because the panel is reused, and a prize faded for one level would
// otherwise stay faded for the next.
void showPrize(ui::Image& prize, std::initializer_list<ClipPlayer*> animations, bool won) {
  prize.color.a = won ? 0.5f : 1;
  for (ClipPlayer* beckoning : animations)
    if (won)
      beckoning->stop();
    else
      beckoning->play();
}

} // namespace

void GalleryCanvasViewWindows::ShowToDo(const LevelData& level) {
  // A copy, because the player may press the race button long after this call has returned.
  leveData = level;
  ToDoAnimator->object().setActive(true);
  showGoals(level);
  showTruckAndButtons();
  Audio::Play("screen_on");
  ToDoAnimator->play(kGoalPanelClip);
}

void GalleryCanvasViewWindows::showGoals(const LevelData& level) {
  auto& levels = progress().levels();
  ToDoCaptionText->setText(levelTitle(levels.active_pack, levels.active_level));
  showLocationPicture(locationimages, levels.active_pack);
  showMissionPicture(missionImages1_4, missionImages5_5, levels.active_pack, level.mission);
  CupText->setKey("WinTheRace");
  // The cast drops any fraction, so a target of 12.7 is worded as 12.
  StarText->setText(missionGoalText(level.mission, int(level.target)));
  showPrize(*Cup, {CupAnim, CupTextAnim}, levels.Pack().Level().isFirstPlace);
  showPrize(*Star, {StarAnim, StarTextAnim}, levels.Pack().Level().isMissionWin);
}

void GalleryCanvasViewWindows::showTruckAndButtons() {
  const auto& levels = progress().levels();
  const int truck = progress().game().activeCar;
  // The panel can be filled again while a truck stands there, and the handle is about to be
  // overwritten, so the old truck has to go first.
  removeTruck();
  todoCar = spawnDisplayTruck(truck, *todoSpawnPoint, Showroom::kStandingPlace, Showing::Still);

  const bool canUpgrade = UpgragesChecker::IsAnyUpgradeAvailable(truck, false);
  ToDoUpgradeAvailable->setActive(canUpgrade);
  ToDoUpgradeAvailable2->setActive(canUpgrade);
  btnToDoCarShop->face->color = canUpgrade ? btnCarShopColorUpgradesAvailable : btnCarShopColorNoUpgrades;
  btnToDoRace->face->color = canUpgrade ? btnRaceColorUpgradesAvailable : btnRaceColorNoUpgrades;
  // Two separate tests: the active pack decides between the race buttons, and isTurnire decides
  // between the shop and the garage.
  btnToDoRace->object().setActive(levels.active_pack != kTournamentLocation);
  btnToDoRaceADS->object().setActive(levels.active_pack == kTournamentLocation);
  btnToDoCarShop->object().setActive(!levels.isTurnire);
  btnToDoGarage->object().setActive(levels.isTurnire);
}

void GalleryCanvasViewWindows::removeTruck() {
  if (todoCar)
    todoCar->object().destroy();
}

void GalleryCanvasViewWindows::CloseToDoList() {
  if (!ToDoAnimator->object().active())
    return;
  // The cleanup waits for the end of the clip, so the truck and the panel stay in view while it
  // runs back.
  ToDoAnimator->play(kGoalPanelClip, Direction::Backwards, [this] {
    ToDoAnimator->object().setActive(false);
    removeTruck();
    leveData.reset();
  });
}

void GalleryCanvasViewWindows::ToDoLoadLevel() {
  progress().game().activeLevelSelected = true;
  // Without a kept level nothing is raced, though the selection is marked all the same.
  if (leveData)
    RaceLauncher::race(*leveData, {.offerFuel = [this] { btnShopClick2(false); }});
}

void GalleryCanvasViewWindows::ToDoCarShop() {
  progress().game().activeLevelSelected = true;
  GameManager::instance().LoadLevel("CarSelect", true);
}

} // namespace rivet
