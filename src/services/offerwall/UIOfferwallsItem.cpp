/*
 * Wires one offer row's take button to the server: a press posts the task as taken, and the answer
 * decides which of the three buttons the row shows next.
 */
#include "services/offerwall/UIOfferwallsItem.h"

#include "engine/ui/Button.h"
#include "services/offerwall/GameKeys.h"
#include "services/offerwall/Offerwalls.h"

namespace rivet {

void UIOfferwallsItem::Init() { btnTake->setOnClick(this, &UIOfferwallsItem::Take); }

void UIOfferwallsItem::showState(int state) {
  btnNotComplete->object().setActive(state == Offerwalls::kNotDone);
  btnTake->object().setActive(state == Offerwalls::kDone);
  btnComplete->object().setActive(state > Offerwalls::kDone);
  btnTake->setInteractable(true);
}

void UIOfferwallsItem::Take() {
  // Blocks a second post while the first is unanswered; `showState` makes the button pressable
  // again.
  btnTake->setInteractable(false);
  Offerwalls::instance().PostScore(_idUser, Offerwalls::kTaken, _conditionName, bundleOf(_game),
                                   [row = Handle(this)](bool accepted) {
                                     // The row may be gone by the time the server answers, hence
                                     // the handle and this test.
                                     if (row)
                                       row->showState(accepted ? Offerwalls::kTaken : Offerwalls::kDone);
                                   });
}

} // namespace rivet
