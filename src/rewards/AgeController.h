#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"

namespace rivet {

class GDPR_Controller;

/// Asks the player's age at the first start. Loaded over another scene, it goes straight to the consent window.
class AgeController final : public Component {
public:
  static constexpr int kOldestAge = 99;

  /// An item's index is its age.
  Handle<ui::SnapList> listPosition;
  Handle<ui::Button> btnUp;
  Handle<ui::Button> btnDown;
  Handle<ui::Button> btnOk;
  /// Greyed, in place of `btnOk` until an age is chosen.
  Handle<ui::Button> btnOkInactive;
  /// The picker.
  Handle<Object> obj;
  Handle<GDPR_Controller> gdprController;

  void Click();
  /// A year older, or younger.
  void UpDown(bool up);

private:
  void onEnable() override;
  void onStep() override;
  void askForConsent();

  int _selectedPanID = 0;
};

} // namespace rivet
