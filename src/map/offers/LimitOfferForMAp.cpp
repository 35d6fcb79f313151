/*
 * Features one unowned offer in a corner of the map and keeps all that are left in a window. setUp
 * drops what is owned, takes the next offer from a saved counter and draws the corner. Purchases
 * go through sell, which grants the goods, settles and starts moveOn to set everything up again,
 * while onUpdate withdraws offers whose goods came from elsewhere. The two lists must keep the
 * same order and length, since one index serves for both.
 */
#include "map/offers/LimitOfferForMAp.h"

#include "app/Audio.h"
#include "app/ProgressManager.h"
#include "app/config/PriceConfig.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Kit.h"
#include "garage/InAppManager.h"
#include "garage/rules/Goods.h"
#include "map/widgets/OffObjAfterAnim.h"
#include "vehicle/Upgrades.h"

namespace rivet {
namespace {

using Purchases = InAppSettings::Purchases;

/// Of the first location: a newcomer is left in peace until it is open.
constexpr int kFirstLevelWithOffers = 4;
constexpr double kClosingSeconds = 1;

// An offer is known by the name of its picture's object, and any name but "pack" or "gold" is
// taken for fuel. Owning either truck rules the pack out.
bool isOwned(const Object* picture) {
  const std::string& offer = picture->name;
  const auto& game = progress().game();
  if (offer == "pack")
    return ownsTruck(kAlienTruck) || ownsTruck(kDragonTruck);
  return offer == "gold" ? game.buy3gold : game.isInfinite;
}

} // namespace

void LimitOfferForMAp::onUpdate() {
  // After a purchase made here the bought offer stays listed until moveOn calls setUp, so this
  // holds back while that routine runs; otherwise it would change the corner during the closing
  // wait.
  if (!movingOn_.running() && std::ranges::any_of(gosImages, isOwned))
    withdrawOwned();
}

void LimitOfferForMAp::withdrawOwned() {
  const Object* featured = c < std::ssize(gosImages) ? gosImages[std::size_t(c)].get() : nullptr;
  dropOwnedOffers();
  if (gosImages.empty()) {
    Global->setActive(false);
    return;
  }
  // The rotation moves on once a visit and after the corner's own sales, so it stays where it was.
  const auto kept = std::ranges::find(gosImages, featured, [](const Handle<Object>& each) { return each.get(); });
  // With pack, gold and fuel listed and c at 1, losing the pack moves gold to index 0 and c
  // follows it. Losing gold itself leaves c at 1, which is now fuel.
  c = kept != gosImages.end() ? int(kept - gosImages.begin()) : std::min(c, int(gosImages.size()) - 1);
  cheack(c);
}

void LimitOfferForMAp::setUp() {
  btn1Imges->setOnClick(this, &LimitOfferForMAp::Open);
  btn1BuyImges->setOnClick(this, &LimitOfferForMAp::BUYGLOBAL);
  btn1->setOnClick(this, &LimitOfferForMAp::buypack);
  btn2->setOnClick(this, &LimitOfferForMAp::buyMoney);
  btn3->setOnClick(this, &LimitOfferForMAp::buyInf);
  close->setOnClick(this, &LimitOfferForMAp::Close);
  showPrices();
  dropOwnedOffers();
  // The corner stays hidden until that level is open, though the rotation below still moves on.
  Global->setActive(!gosImages.empty() && progress().levels().Pack(1).Level(kFirstLevelWithOffers).isOpen);
  if (gosImages.empty())
    return;

  int& next = progress().game().forLimited;
  // With two offers left the saved index goes from 0 to 1 and then 2, which is out of range and
  // starts again at 0.
  c = next >= 0 && next < std::ssize(gosImages) ? next : 0;
  next = c + 1;
  ProgressManager::SaveAll();
  cheack(c);
}

void LimitOfferForMAp::showPrices() {
  InAppManager& store = InAppManager::instance();
  price1->setText(store.GetPrice(Purchases::Megapack));
  price2->setText(store.GetPrice(Purchases::Moneytier4));
  price3->setText(store.GetPrice(Purchases::UnlimitedFuel));
  coins1->setNumber(PriceConfig::instance().currency.coinsPack4);
  coins2->setNumber(PriceConfig::instance().currency.coinsPack5);
}

void LimitOfferForMAp::dropOwnedOffers() {
  for (std::size_t i = 0; i < gosImages.size(); ++i) {
    gosImages[i]->setActive(false);
    // The card's active flag carries the answer to the second erase below, so both lists lose the
    // same entries.
    gos[i]->setActive(!isOwned(gosImages[i]));
  }
  std::erase_if(gosImages, isOwned);
  std::erase_if(gos, [](const Object* card) { return !card->active(); });
}

void LimitOfferForMAp::cheack(int cc) {
  Object& picture = *gosImages.at(std::size_t(cc));
  picture.setActive(true);
  const bool isPack = picture.name == "pack";
  const bool isFuel = picture.name == "fuel";
  icocoin->setActive(!isFuel);
  textcoin->object().setActive(!isFuel);
  icofuel->setActive(isFuel);
  icofuelinf->setActive(isFuel);
  // Copies what showPrices wrote to the window's labels, so that must have run first.
  textcoin->setText((isPack ? coins1 : coins2)->text());
  priceGlobal->setText((isFuel ? price3 : isPack ? price1 : price2)->text());
}

void LimitOfferForMAp::CheckByu(int cc) {
  const std::string& offer = gosImages.at(std::size_t(cc))->name;
  if (offer == "pack")
    buypack();
  else if (offer == "gold")
    buyMoney();
  else
    buyInf();
}

void LimitOfferForMAp::Open() {
  Audio::Play("screen_on");
  fullWindow->setActive(true);
  OOAA->anim->setFlag(ui::kOnFlag, true);
}

void LimitOfferForMAp::Close() {
  OOAA->anim->setFlag(ui::kOnFlag, false);
  OOAA->Deativator(kClosingState);
}

void LimitOfferForMAp::buypack() {
  sell(Purchases::Megapack, [] {
    grantMegaPack();
    reportPurchase("megapack");
  });
}

void LimitOfferForMAp::buyMoney() {
  sell(Purchases::Moneytier4, [] {
    progress().game().currency += PriceConfig::instance().currency.coinsPack5;
    progress().game().buy3gold = true;
  });
}

void LimitOfferForMAp::buyInf() {
  sell(Purchases::UnlimitedFuel, [] { progress().game().isInfinite = true; });
}

void LimitOfferForMAp::sell(Purchases kind, Action grant) {
  InAppManager::instance().Purchase(kind, [this, grant = std::move(grant)] {
    grant();
    settlePurchase();
    movingOn_ = start(moveOn());
  });
}

Routine LimitOfferForMAp::moveOn() {
  if (fullWindow->active()) {
    Close();
    // Until the corner has moved on it would sell the same thing again.
    Global->setActive(false);
    co_await waitSeconds(kClosingSeconds);
  }
  setUp();
}

} // namespace rivet
