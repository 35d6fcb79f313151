/*
 * Offers the mega pack beside the truck cards: onEnable fills in its price and coins, BUY starts
 * the store purchase, and MEGAPACK, run as its callback, grants the goods before it redraws the
 * cards.
 */
#include "garage/screens/DiscondForCarSellect.h"

#include "app/config/PriceConfig.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "garage/InAppManager.h"
#include "garage/rules/Goods.h"
#include "garage/screens/CarSelectView.h"
#include "vehicle/Upgrades.h"

namespace rivet {

void DiscondForCarSellect::onEnable() {
  Buy->setOnClick(this, &DiscondForCarSellect::BUY);
  Price->setText(InAppManager::instance().GetPrice(InAppSettings::Purchases::Megapack));
  Goldcount->setNumber(PriceConfig::instance().currency.coinsPack4);
}

// Checked on each update. Owning either one of the two trucks is enough to hide the offer.
void DiscondForCarSellect::onUpdate() { discond->setActive(!ownsTruck(kAlienTruck) && !ownsTruck(kDragonTruck)); }

void DiscondForCarSellect::BUY() {
  InAppManager::instance().Purchase(InAppSettings::Purchases::Megapack, [this] { MEGAPACK(); });
}

void DiscondForCarSellect::MEGAPACK() {
  grantMegaPack();
  CSV->TempRefresh();
}

} // namespace rivet
