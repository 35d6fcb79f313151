/*
 * Runs a two-step hint in the shop, led by the saved tutorial flag and the player's progress. On
 * start it either hides itself or lifts its panel's canvases above the overlay and waits for a
 * press of the panel's button. That press puts the canvases back, swaps the first hint for the
 * second and saves the tutorial as done.
 */
#include "garage/screens/TutorialShop.h"

#include "app/ProgressManager.h"
#include "app/Utilities.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/ui/Kit.h"

namespace rivet {
namespace {

// The limit counts as enough: 100 coins bring the hint, 99 do not.
constexpr int kLeastCoins = 100;
constexpr int kAboveOverlay = 20;

/// The labels stand on pills, which come and go with them.
void showCounter(ui::Label& counter, int amount) {
  counter.setNumber(amount);
  counter.object().parent()->setActive(true);
}

} // namespace

bool TutorialShop::isHintDue() {
  return progress().tutorial().tutorShop() == 0 && progress().game().currency >= kLeastCoins;
}

void TutorialShop::markDone() {
  progress().tutorial().p_tutorShop = 1;
  ProgressManager::SaveAll();
}

void TutorialShop::onStart() {
  // A truck other than the first, or armour already upgraded, also rules the hint out. Nothing is
  // bound or raised before this return.
  if (!isHintDue() || progress().game().activeCar > 0 || progress().Car().armorActLev > 0)
    return object().setActive(false);
  for (ui::Canvas* widget : showPanel->findAllInChildren<ui::Canvas>())
    allWidgets.emplace_back(widget);
  ShowTutorial();
}

void TutorialShop::ShowTutorial() {
  showCounter(*coins, progress().game().currency);
  buttonTrigger = showPanel->findInChildren<ui::Button>();
  buttonTrigger->onClick.add(this, &TutorialShop::HideTutorial);
  raiseWidgets(kAboveOverlay);
  transperent->setActive(true);
  textUpgrade->setActive(true);
}

void TutorialShop::HideTutorial() {
  coins->object().parent()->setActive(false);
  showPanel->setActive(false);
  textUpgrade->setActive(false);
  for (Object* shown : {textRace, raceButton, textEnergy})
    shown->setActive(true);
  buttonTrigger->onClick.remove(this);
  // Takes off exactly what ShowTutorial added. It has to run before the list is cleared, since
  // raiseWidgets walks that list.
  raiseWidgets(-kAboveOverlay);
  allWidgets.clear();
  showCounter(*fuelObject, progress().game().energy);
  markDone();
}

void TutorialShop::OnStartThroughTutorial() {
  fuelAnimObject->object().setActive(true);
  showCounter(*fuelObject, progress().game().energy);
  Utilities::RunActor(fuelAnimObject, true, [this] { fuelAnimObject->object().setActive(false); });
}

void TutorialShop::raiseWidgets(int by) {
  for (ui::Canvas* widget : allWidgets)
    widget->order += by;
}

} // namespace rivet
