/*
 * A yes-or-no window whose open state is a single flag on its animator: showing and closing just
 * set it, and the buttons are wired up whenever the component is enabled.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"

namespace rivet {

class Animator;

/// Asks whether to leave the game.
class NewQuitController final : public Component {
public:
  Handle<Animator> _animGlobal;
  Handle<ui::Button> _btnYes;
  Handle<ui::Button> _btnNo;
  Handle<ui::Button> _btnClose;
  Handle<ui::Button> _btnTint;

  void Show();
  void close();
  void Quit();
  bool isShown() const;

private:
  void onEnable() override;
  void onUpdate() override;
};

} // namespace rivet
