#pragma once

#include "engine/core/Component.h"

namespace rivet {

class NewQuitController;

/// Answers the back key by the game state. A press that it has no use for is left for the open window to take.
class EscQuitGame final : public Component {
private:
  void onUpdate() override;
  /// These return whether they used the key.
  bool answer();
  bool offerToQuit();

  Handle<NewQuitController> _newQuitController;
};

} // namespace rivet
