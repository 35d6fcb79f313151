#pragma once

#include "engine/core/Component.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Fwd.h"

namespace rivet {

class Animator;

/// Tells the player that progress cannot be saved now, and why. There is one open at most, over every scene.
class SaveTroubleNotice final : public Component {
public:
  Handle<Object> content;
  Handle<Animator> anim;
  Handle<ui::Label> message;

  /// An open notice takes the newer reason.
  static void Show(SaveTrouble trouble);
  static bool isOpen();
  void Close();

private:
  void onStart() override;
  void onUpdate() override;
};

/// The text key of the reason.
const char* saveTroubleKey(SaveTrouble trouble);

} // namespace rivet
