/*
 * Turns a press of Escape into the action that suits the current game state. On each update answer
 * picks the handler: the race flow gets its start or pause click, the side screens close a panel
 * or return to the map, and the menu and map offer to quit. Handlers report whether they used the
 * key, and an unused press stays in the input for others.
 */
#include "app/EscQuitGame.h"

#include "app/BackKey.h"
#include "app/GameManager.h"
#include "app/NewQuitController.h"
#include "app/ProgressManager.h"
#include "app/SceneNames.h"
#include "engine/core/Scenes.h"
#include "engine/input/Input.h"
#include "race_ui/NoVideoAvailable.h"

namespace rivet {
namespace {

bool closePanelOrLeave() {
  // Ranks sort as Wheel, CoinsAndFuel, Screen, and none_of stops at the first panel that takes the
  // key. With a wheel and a screen present, a wheel that takes it leaves the screen unasked. The
  // map loads when no panel wants the press.
  std::vector<BackKeyPanel*> panels = findComponents<BackKeyPanel>();
  std::ranges::stable_sort(panels, {}, &BackKeyPanel::backKeyRank);
  if (std::ranges::none_of(panels, &BackKeyPanel::takeBackKey))
    GameManager::instance().LoadLevel(kMapScene, true);
  return true;
}

/// A wheel let go while it spins keeps the key until it has paid and closed.
bool wheelKeepsKey() {
  // The rank is tested first because takeBackKey may close something, so panels of other ranks
  // must not be asked here.
  return std::ranges::any_of(findComponents<BackKeyPanel>(), [](BackKeyPanel* panel) {
    return panel->backKeyRank() == BackKeyPanel::Rank::Wheel && panel->takeBackKey();
  });
}

bool tellRace(void (BackKeyRace::*handler)()) {
  BackKeyRace* race = findComponent<BackKeyRace>();
  if (race)
    (race->*handler)();
  return race != nullptr;
}

} // namespace

void EscQuitGame::onUpdate() {
  // The press is consumed after answer has agreed, so a refusal leaves it untouched.
  if (input().pressed(Key::Escape) && answer())
    input().takePress(Key::Escape);
}

bool EscQuitGame::answer() {
  // The loading scene still has the state of the screen before it.
  if (GameManager::instance().showsPreloader() || NoVideoAvailable::isOpen())
    return false;

  using enum GameManager::gameState;
  switch (GameManager::instance().currentState) {
  case Menu:
  case Levels:
    // The order matters: a wheel that keeps the key prevents the quit pane from opening.
    return !progress().settings().OpenWindow && (wheelKeepsKey() || offerToQuit());
  case CarSelect:
    return !progress().settings().OpenWindow && closePanelOrLeave();
  case Shop:
  case Finish:
    return closePanelOrLeave();
  case ToDoList:
    return tellRace(&BackKeyRace::OnButtonStartClick);
  case Race:
  case StartCounting:
    return tellRace(&BackKeyRace::OnButtonPauseClick);
  default:
    return false;
  }
}

bool EscQuitGame::offerToQuit() {
  if (progress().tutorial().p_tutorShop == 0)
    return false;
  // The pane is created at the first need under the map's overlay and then reused through the
  // handle. Without an overlay the key counts as unused.
  if (!_newQuitController) {
    Object* overlay = findObject(kMapOverlayObject);
    if (!overlay)
      return false;
    _newQuitController = spawnRequired("pane_quit", overlay).get<NewQuitController>();
  }
  if (_newQuitController->isShown())
    return false;
  _newQuitController->Show();
  return true;
}

} // namespace rivet
