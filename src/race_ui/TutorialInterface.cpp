#include "race_ui/TutorialInterface.h"

#include "app/ProgressManager.h"
#include "app/Utilities.h"
#include "engine/ui/Button.h"
#include "race/RaceManager.h"

namespace rivet {
namespace {

constexpr float kTiltHintSeconds = 2.5f;

} // namespace

void TutorialInterface::onStart() {
  current<RaceManager>()->onShowTutorial.add(this, &TutorialInterface::ShowTutorial);
  CheckControlls();
}

void TutorialInterface::CheckControlls() {
  SetControlls(progress().settings().isTilt, progress().settings().isLeftHanded);
}

void TutorialInterface::SetControlls(bool _tilt, bool _left) {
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
    progress().tutorial().p_tutorRace = 1;
    ProgressManager::SaveAll();
  } else if (progress().settings().isTilt) {
    imageTilt->setActive(true);
    textTilt->setActive(true);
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
}

void TutorialInterface::AddPressEventOnTrigger(ui::Button& trigger, float t) { start(AddDelayedTrigger(trigger, t)); }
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
  for (const Groups* groups : {&rocketButtons, &controlButtons, &nitroButtons})
    for (Object* group : *groups)
      group->setActive(false);
  for (Object* part : {textRocket, textNitro, textBalance, textTilt, imageTilt, transperent})
    part->setActive(false);
  for (ui::Button* button : std::exchange(buttons, {}))
    RestorePressEvents(*button);
  world().time.scale = 1;
}

} // namespace rivet
