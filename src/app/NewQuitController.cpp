#include "app/NewQuitController.h"

#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Kit.h"
#include "engine/ui/WindowState.h"

namespace rivet {

void NewQuitController::Show() { _animGlobal->setFlag(ui::kOnFlag, true); }
void NewQuitController::close() { _animGlobal->setFlag(ui::kOnFlag, false); }
void NewQuitController::Quit() { world().requestQuit(); }
bool NewQuitController::isShown() const { return _animGlobal->flag(ui::kOnFlag); }

void NewQuitController::onEnable() {
  _btnYes->setOnClick(this, &NewQuitController::Quit);
  for (ui::Button* button : {_btnNo, _btnClose, _btnTint})
    button->setOnClick(this, &NewQuitController::close);
}

void NewQuitController::onUpdate() {
  // A fresh press: the key held since it opened the window would close it again as soon as it was fully open.
  if (_animGlobal->state() == ui::kFullyOpenState && input().takePress(Key::Escape))
    close();
}

} // namespace rivet
