/*
 * Links the driving buttons to the truck in both directions. Presses reach the truck through the
 * `on` and `off` actions set in `onStart`, and each update reads the truck's stores to enable or
 * disable the turbo and rocket buttons. The truck is looked up anew for each call, so it may be
 * missing or replaced at any time.
 */
#include "race_ui/controls/ControllsMessenger.h"

#include "race/RaceManager.h"
#include "race_ui/controls/IGUIControllsButton.h"
#include "vehicle/Car2DController.h"

namespace rivet {

using State = IGUIControllsButton::State;

Car2DController* ControllsMessenger::Car() {
  const RaceManager* race = RaceManager::instance();
  return race ? race->carController.get() : nullptr;
}

void ControllsMessenger::onStart() {
  for (IGUIControllsButton* button : buttonsTurbo) {
    button->on = [this] { TurboOn(); };
    button->off = [this] { TurboOff(); };
  }
  // Rockets need no `off`: a press fires once, and `onUpdate` notices the release from the button
  // states.
  for (IGUIControllsButton* button : buttonsRocket)
    button->on = [this] { RocketOn(); };
  for (const Buttons* side : {&rotateLeft, &rotateRight})
    for (IGUIControllsButton* button : *side)
      AddEvent(*button);
}

void ControllsMessenger::AddEvent(IGUIControllsButton& button) {
  button.on = [this, &button] { Rot(button.object()); };
  button.off = [this] { StopRot(); };
}

void ControllsMessenger::Rot(const Object& button) {
  Car2DController* truck = Car();
  if (!truck || !truck->Enabled())
    return;
  if (button.name == "Left")
    truck->rotationUse = -1;
  else if (button.name == "Right")
    truck->rotationUse = 1;
}

void ControllsMessenger::StopRot() {
  // Also for a wreck, or it would come back from a revive still turning.
  if (Car2DController* truck = Car())
    truck->rotationUse = 0;
  // A second finger that is still down takes over.
  for (const Buttons* side : {&rotateLeft, &rotateRight})
    for (const IGUIControllsButton* button : *side)
      if (button->acting())
        Rot(button->object());
}

void ControllsMessenger::TurboOn() {
  if (Car2DController* truck = Car(); truck && truck->TurboModule.Enabled)
    truck->turboUse = true;
}

void ControllsMessenger::TurboOff() {
  // Asks nothing about the module, so turbo can be ended even after it was disabled.
  if (Car2DController* truck = Car())
    truck->turboUse = false;
}

void ControllsMessenger::RocketOn() {
  // Sliding off the button and back runs `on` again, and so does a second rocket button; the flag
  // keeps either from firing another shot. It is tested last, so a refused press does not set it.
  if (Car2DController* truck = Car(); truck && truck->WeaponModule.Enabled && !std::exchange(isPresed, true))
    truck->Fire();
}

void ControllsMessenger::onUpdate() {
  const Car2DController* truck = Car();
  if (!truck)
    return;
  offerTurbo(truck->TurboModule.barrel.Value >= 1);
  offerRockets(truck->WeaponModule.barrel.Value >= 1);
  if (std::ranges::none_of(buttonsRocket, [](const auto& button) { return button->state == State::Pressed; }))
    isPresed = false;
}

/// A held button stays usable until it is let go, and one that comes back under a finger acts at once.
void ControllsMessenger::offerTurbo(bool available) {
  for (IGUIControllsButton* button : buttonsTurbo) {
    // A pressed button is passed over here and greyed out in an update after its release.
    if (!available && button->state == State::Released) {
      button->DisableBtn();
    } else if (available && button->state == State::Disabled) {
      button->EnableBtn();
      if (button->_isPressed)
        button->onPress();
      // One button is enabled per call; the others follow in later updates.
      return;
    }
  }
}

void ControllsMessenger::offerRockets(bool available) {
  // Changes the first button that disagrees with the store, even a held one, and leaves the rest
  // to later updates.
  for (IGUIControllsButton* button : buttonsRocket)
    if (available == (button->state == State::Disabled))
      return available ? button->EnableBtn() : button->DisableBtn();
}

} // namespace rivet
