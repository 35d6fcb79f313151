#pragma once

#include "race/RaceDisplay.h"
#include "race/props/TruckTrigger.h"

namespace rivet {

/// Asks for a hint when the player passes, in the tutorial race only.
class TutorialTrigger : public TruckTrigger {
public:
  TutorialType typeTutorialTriger = TutorialType::balance;
  bool isShowed = false;

private:
  void onTruckEnter() override;
};

} // namespace rivet
