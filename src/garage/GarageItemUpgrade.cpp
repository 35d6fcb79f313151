/*
 * Draws one upgrade line, its level, price and maximum, and passes a tap to the current actionBuy.
 */
#include "garage/GarageItemUpgrade.h"

#include "app/Tables.h"
#include "engine/core/Object.h"
#include "engine/text/CountedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace rivet {

void GarageItemUpgrade::onEnable() {
  // Called on a copy, because a purchase redraws the garage and so replaces the action.
  _btnBuy->setOnClick(this, [this] {
    if (const Action buy = actionBuy)
      buy();
  });
}

void GarageItemUpgrade::LvLUpgrade(int lvl) {
  lightPips(_listUpgradeLvl, lvl);
  _txtLvlUpgrage->setText(translateCount("TL. *", lvl));
}

void GarageItemUpgrade::lightPips(const std::vector<Handle<Object>>& pips, int level) {
  for (std::size_t pip = 0; pip < pips.size(); ++pip) {
    // Pips count from 0, so level 3 lights pips 0, 1 and 2 and clears the rest.
    const bool lit = int(pip) < level;
    pips[pip]->setActive(lit);
    if (int(pip) >= kUpgradeLevels - 1)
      pips[pip]->parent()->setActive(lit);
  }
}

void GarageItemUpgrade::SetMaxLvlAndInactive(bool max, bool Inactive) {
  _btnBuy->object().setActive(!max);
  // Covers the price only while a next level exists and is too dear; at the maximum the button and
  // this plate both go.
  greyPlate->setActive(!max && !Inactive);
  _objTextMax->setActive(max);
}

void GarageItemUpgrade::SetPrice(int price) {
  _txtPrice->setNumber(price);
  _txtPriceInactive->setNumber(price);
}

} // namespace rivet
