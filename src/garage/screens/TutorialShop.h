#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"

#include <vector>

namespace rivet {

class ClipPlayer;

/// On a first visit to the scene "Shop", points at the armour and then at the race button.
class TutorialShop final : public Component {
public:
  Handle<Object> transperent, textUpgrade, textRace, textEnergy;
  /// Its own copies of the armour line and of the race button.
  Handle<Object> showPanel, raceButton;
  Handle<ui::Label> coins, fuelObject;
  Handle<ClipPlayer> fuelAnimObject;

  /// The shop tutorial is not done, and the player has coins to spend.
  static bool isHintDue();
  static void markDone();

  void ShowTutorial();
  /// Moves on to the second hint.
  void HideTutorial();
  /// Shows the fuel being spent.
  void OnStartThroughTutorial();

private:
  void onStart() override;
  void raiseWidgets(int by);

  std::vector<Handle<ui::Canvas>> allWidgets;
  Handle<ui::Button> buttonTrigger;
};

} // namespace rivet
