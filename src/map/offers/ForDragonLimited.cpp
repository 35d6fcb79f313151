/*
 * Asks for a turn among the map's pop-ups when enabled, and decides only when that turn comes
 * whether the player gets the truck, the coins or nothing. open picks the offer, clears the loss
 * records so that the same defeats don't bring it up again, and marks a window as open. Closing
 * clears that mark, and so does finishPurchase, which the purchase callbacks call after granting
 * the goods.
 */
#include "map/offers/ForDragonLimited.h"

#include "app/ProgressManager.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Kit.h"
#include "garage/InAppManager.h"
#include "garage/rules/Goods.h"
#include "garage/shop/PremiumShopConfig.h"
#include "map/MapPopUps.h"
#include "map/MapUIView.h"
#include "vehicle/Upgrades.h"

namespace rivet {
namespace {

using Purchases = InAppSettings::Purchases;

/// The coins take their turn after so many showings of the Dragon.
constexpr int kDragonTurns = 3;
constexpr double kClosingSeconds = 0.4;
constexpr int kCountSteps = 5;

// The loseBoss flag is enough by itself; otherwise losePodryad must equal the limit exactly, which
// is 1 in the first location and 2 elsewhere.
bool hasBeenLosing() {
  const int losses = progress().levels().active_pack == 1 ? 1 : 2;
  return progress().game().loseBoss || progress().game().losePodryad == losses;
}

int offeredCoins() {
  const auto& packs = PremiumShopConfig::instance().Coins;
  return packs.empty() ? 0 : packs.back().CountAdd;
}

} // namespace

void ForDragonLimited::onEnable() {
  GO->setActive(false);
  GOCoin->setActive(false);
  // The request may be answered after this component has gone, so it holds a handle and then gives
  // no window.
  MapPopUps::request(MapPopUps::Turn::DefeatOffer, [offer = Handle(this)]() -> Handle<Object> {
    return offer ? Handle(offer->open()) : Handle<Object>();
  });
}

Object* ForDragonLimited::open() {
  Object* offer = chooseOffer();
  GO->setActive(GO == offer);
  GOCoin->setActive(GOCoin == offer);
  if (!offer)
    return nullptr;
  progress().game().loseBoss = false;
  progress().game().losePodryad = 0;
  progress().settings().OpenWindow = true;
  showPrices();
  buy->setOnClick(this, &ForDragonLimited::buyClic);
  buyCoin->setOnClick(this, &ForDragonLimited::buyClic2);
  close->setOnClick(this, &ForDragonLimited::hide);
  closeCoin->setOnClick(this, &ForDragonLimited::hide);
  return offer;
}

Object* ForDragonLimited::chooseOffer() {
  auto& settings = progress().settings();
  const bool hasDragon = ownsTruck(kDragonTruck);
  if (!hasBeenLosing() || (hasDragon && settings.BuyedCoinSpecial))
    return nullptr;
  // Without the Dragon, a counter at 0 rises to 3 over three showings of the truck; the fourth
  // showing is the coins and sets it back to 0. An owner of the Dragon gets the coins each time.
  const bool coinsTurn = hasDragon || settings.ShowCoinSpecial == kDragonTurns;
  settings.ShowCoinSpecial = coinsTurn ? 0 : settings.ShowCoinSpecial + 1;
  return coinsTurn ? GOCoin : GO;
}

void ForDragonLimited::showPrices() {
  InAppManager& store = InAppManager::instance();
  price->setText(store.GetPriceLocalizedPrice(Purchases::CarDragon));
  priceCode->setText(store.GetIsoCurrencyCode(Purchases::CarDragon));
  priceCoin->setText(store.GetPriceLocalizedPrice(Purchases::DiscountCoin));
  priceCoinCode->setText(store.GetIsoCurrencyCode(Purchases::DiscountCoin));
  coinAmount->setNumber(offeredCoins());
}

void ForDragonLimited::buyClic() {
  InAppManager::instance().Purchase(Purchases::CarDragon, [this] {
    progress().game().boughtCars[kDragonTruck] = true;
    finishPurchase("dragon_discount", *GO);
  });
}

void ForDragonLimited::buyClic2() {
  InAppManager::instance().Purchase(Purchases::DiscountCoin, [this] {
    progress().game().currency += offeredCoins();
    progress().settings().BuyedCoinSpecial = true;
    if (_mapUI)
      _mapUI->SetCoinsIenumerator(offeredCoins(), kCountSteps);
    finishPurchase("coins_pack4_discount", *GOCoin);
  });
}

void ForDragonLimited::finishPurchase(const std::string& what, Object& offer) {
  reportPurchase(what);
  progress().settings().OpenWindow = false;
  settlePurchase();
  offer.setActive(false);
}

void ForDragonLimited::hide() {
  progress().settings().OpenWindow = false;
  anim->setFlag(ui::kOnFlag, false);
  animCoin->setFlag(ui::kOnFlag, false);
  // Both objects stay active for the wait, as switching them off at once would cut the closing
  // animation short.
  after(waitRealSeconds(kClosingSeconds), [this] {
    GO->setActive(false);
    GOCoin->setActive(false);
  });
}

} // namespace rivet
