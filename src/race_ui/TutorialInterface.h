#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Fwd.h"
#include "race/RaceDisplay.h"

namespace rivet {

/// The three hints of the first race. The race has stopped game time for each; answering it lets time run again.
class TutorialInterface final : public Component {
public:
  using Groups = std::vector<Handle<Object>>;

  /// Dims the race.
  Handle<Object> transperent;
  /// The buttons that answer each hint, a group for each layout.
  Groups controlButtons, rocketButtons, nitroButtons;
  Handle<Object> textBalance, textNitro, textRocket, textTilt, imageTilt;
  Handle<Object> LeftHandControlls, RightHandControlls, TiltControlls;

  static bool isTutorial() { return isTutorialRace(); }

  void CheckControlls();
  void SetControlls(bool _tilt, bool _left);
  void ShowTutorial(TutorialType type);
  void HideTutorial();
  /// In real time.
  Routine HideTutorialForSeconds(float delay);
  /// After `t` seconds of real time, a click on the button ends the hint.
  Routine AddDelayedTrigger(Handle<ui::Button> trigger, float t);
  void AddPressEventOnTrigger(ui::Button& trigger, float t);
  static void RestorePressEvents(ui::Button& trigger);

private:
  void onStart() override;
  void ask(Object& text, const Groups& groups);
  /// Puts the hint's card at the top of the screen, or down above the lit buttons when the truck is up there.
  void placeClearOfTheTruck(Object& card) const;

  /// Those of the hint that is up.
  std::vector<Handle<ui::Button>> buttons;
};

} // namespace rivet
