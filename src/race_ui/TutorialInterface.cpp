/*
 * Shows a hint when the race manager calls for one and takes it down when it is answered.
 * `ShowTutorial` picks the hint; `ask` lights its buttons, hooks a click on them to `HideTutorial`
 * and places the card, while the tilt hint ends on a timer instead. `buttons` holds what the
 * current hint has hooked, for the placing to measure and for `HideTutorial` to unhook. Waits are
 * in real time because game time stands still meanwhile.
 */
#include "race_ui/TutorialInterface.h"

#include "app/ProgressManager.h"
#include "app/Utilities.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "race/RaceManager.h"
#include "vehicle/Car2DController.h"

#include <optional>

namespace rivet {
namespace {

constexpr float kTiltHintSeconds = 2.5f;
/// Between the card and the edge of the screen, the truck or the lit buttons.
constexpr float kCardMargin = 10;

/// The player's body and wheels, in layout units.
std::optional<Rect> truckOnScreen() {
  Car2DController* truck = Car2DController::racing();
  const Camera* camera = Camera::main();
  if (!truck || !camera)
    return {};
  const Rect world = truck->drawnBounds();
  const Vec2 a = ui::fromPixel(camera->worldToScreen(world.min));
  const Vec2 b = ui::fromPixel(camera->worldToScreen(world.max));
  // The corners are sorted again after the conversion, so the rectangle holds whichever way the
  // pixel axes run.
  return Rect{glm::min(a, b), glm::max(a, b)};
}

float overlapArea(const Rect& a, const Rect& b) {
  // Clamped before multiplying, since two negative sides would give a positive area.
  const Vec2 both = glm::max(a.intersected(b).size(), Vec2(0));
  return both.x * both.y;
}

} // namespace

void TutorialInterface::onStart() {
  current<RaceManager>()->onShowTutorial.add(this, &TutorialInterface::ShowTutorial);
  CheckControlls();
}

void TutorialInterface::CheckControlls() {
  SetControlls(progress().settings().isTilt, progress().settings().isLeftHanded);
}

void TutorialInterface::SetControlls(bool _tilt, bool _left) {
  // Just one of the three layouts is on, and tilt overrides the choice of hand.
  TiltControlls->setActive(_tilt);
  LeftHandControlls->setActive(!_tilt && _left);
  RightHandControlls->setActive(!_tilt && !_left);
}

void TutorialInterface::ShowTutorial(TutorialType type) {
  if (!isTutorial())
    return;
  transperent->setActive(true);
  if (type == TutorialType::nitro) {
    ask(*textNitro, nitroButtons);
  } else if (type == TutorialType::rocket) {
    ask(*textRocket, rocketButtons);
    // Stored as soon as the rocket hint appears, without waiting for its answer.
    progress().tutorial().p_tutorRace = 1;
    ProgressManager::SaveAll();
  } else if (progress().settings().isTilt) {
    imageTilt->setActive(true);
    textTilt->setActive(true);
    placeClearOfTheTruck(*textTilt);
    // This hint lights no button that could end it, so the timer must.
    start(HideTutorialForSeconds(kTiltHintSeconds));
  } else {
    ask(*textBalance, controlButtons);
  }
}

void TutorialInterface::ask(Object& text, const Groups& groups) {
  text.setActive(true);
  for (Object* group : groups) {
    group->setActive(true);
    for (ui::Button* button : group->findAllInChildren<ui::Button>()) {
      AddPressEventOnTrigger(*button, 0);
      buttons.push_back(button);
    }
  }
  // Comes last, because the placing reads the buttons gathered above to find how low the card may
  // go.
  placeClearOfTheTruck(text);
}

void TutorialInterface::placeClearOfTheTruck(Object& card) const {
  const Vec2 half = ui::screenSize() / 2.0f;
  const Vec2 size = ui::spotOf(card).size;
  // The buttons that answer the hint, with the keys above them, stay uncovered.
  float floor = -half.y;
  for (const ui::Button* button : buttons)
    if (button->object().live())
      for (const Object* part : {&button->object(), button->object().child("key")})
        if (part)
          floor = std::max(floor, ui::spotOf(*part).bounds().max.y);
  // With a half height of 300 and a card 100 high, the high card centres at 240; over buttons
  // reaching up to -150, the low one centres at -90.
  const Rect high = Rect::around({0, half.y - kCardMargin - size.y / 2}, size);
  const Rect low = Rect::around({0, floor + kCardMargin + size.y / 2}, size);
  const std::optional<Rect> truck = truckOnScreen();
  // The card stays high on a tie, without a truck, or when tall buttons would push the low place
  // above the high one.
  const bool goLow = truck && low.max.y <= high.max.y && overlapArea(low, *truck) < overlapArea(high, *truck);
  ui::setScreenPosition(card, (goLow ? low : high).centre());
}

void TutorialInterface::AddPressEventOnTrigger(ui::Button& trigger, float t) { start(AddDelayedTrigger(trigger, t)); }
// Drops all click handlers of the button, not just the one added for the hint.
void TutorialInterface::RestorePressEvents(ui::Button& trigger) { trigger.onClick.clear(); }

Routine TutorialInterface::AddDelayedTrigger(Handle<ui::Button> trigger, float t) {
  co_await Utilities::WaitForRealSeconds(t);
  trigger->onClick.add(this, &TutorialInterface::HideTutorial);
}

Routine TutorialInterface::HideTutorialForSeconds(float delay) {
  co_await waitRealSeconds(delay);
  HideTutorial();
}

void TutorialInterface::HideTutorial() {
  // Clears every hint's parts, so it need not know which one was up.
  for (const Groups* groups : {&rocketButtons, &controlButtons, &nitroButtons})
    for (Object* group : *groups)
      group->setActive(false);
  for (Object* part : {textRocket, textNitro, textBalance, textTilt, imageTilt, transperent})
    part->setActive(false);
  for (ui::Button* button : std::exchange(buttons, {}))
    RestorePressEvents(*button);
  // Without this the race would stay frozen after the hint.
  world().time.scale = 1;
}

} // namespace rivet
