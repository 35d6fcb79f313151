/*
 * Turns the state of a slot into which of its texts, plates and buttons are visible, and passes a
 * tap to the current actionBuy.
 */
#include "garage/GarageItemTuningOrDecals.h"

#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace rivet {

void GarageItemTuningOrDecals::onEnable() {
  // Called on a copy, because a purchase redraws the garage and so replaces the action.
  _btnBuy->setOnClick(this, [this] {
    if (const Action buy = actionBuy)
      buy();
  });
}

void GarageItemTuningOrDecals::SetEquipAndInactiveBtn(bool Equip, bool Inactive) {
  _anim->fire(isnt_active);
  // A tuning part has no bought-but-not-worn state, so Equip stands for both.
  show(Equip, Equip, Inactive);
}

void GarageItemTuningOrDecals::SetEquipAndInactiveBtnDecal(bool bought, bool Equip, bool Inactive) {
  show(bought, bought && Equip, Inactive);
  if (!bought)
    _anim->fire(isnt_active);
}

void GarageItemTuningOrDecals::show(bool bought, bool worn, bool tooDear) {
  _btnBuy->object().setActive(!worn);
  _txtEqiped->setActive(worn);
  _txtEqiped2->setActive(bought && !worn);
  // The plates exclude each other and vanish once bought: unbought and too dear gives only the
  // grey one.
  plate->setActive(!bought && !tooDear);
  greyPlate->setActive(!bought && tooDear);
}

void GarageItemTuningOrDecals::SetPrice(int price) {
  _txtPrice->setNumber(price);
  _txtPriceIncative->setNumber(price);
}

} // namespace rivet
