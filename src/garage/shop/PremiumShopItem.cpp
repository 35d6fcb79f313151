/*
 * Turns one cell into a coin pack, a fuel pack or a special offer, and delivers what it sells. A
 * show call stores the index and a category flag, and prices, amounts and grants are later worked
 * out from these two. Buy goes to the store and comes back through grant, while BuyForCoin and
 * Video take their own paths to the same count-up on the map UI. The controller handle has to be
 * set before a cell is filled with coins or fuel, since their small icons come from it.
 */
#include "garage/shop/PremiumShopItem.h"

#include "app/Audio.h"
#include "app/GameEnergyLogic.h"
#include "app/GameManager.h"
#include "app/LevelNames.h"
#include "app/ProgressManager.h"
#include "engine/text/Translations.h"
#include "engine/ui/Kit.h"
#include "garage/InAppManager.h"
#include "garage/rules/Goods.h"
#include "garage/shop/PremiumShopConfig.h"
#include "garage/shop/PremiumShopController.h"
#include "map/MapUIView.h"
#include "map/VideoAllowance.h"
#include "rewards/Fortune.h"
#include "vehicle/Upgrades.h"

#include <fmt/core.h>

namespace rivet {
namespace {

using enum InAppSettings::Purchases;

constexpr double kInfoSeconds = 3;
constexpr int kCountUpSteps = 5;
/// The coin pack that the mega pack holds.
constexpr std::size_t kMegaPackCoins = 3;

// A negative index becomes a huge size_t, so at() throws for it just as for one past the end.
const PremiumShopConfig::PremiumCoin& coinItem(int index) {
  return PremiumShopConfig::instance().Coins.at(std::size_t(index));
}

const PremiumShopConfig::PremiumFuel& fuelItem(int index) {
  return PremiumShopConfig::instance().Fuel.at(std::size_t(index));
}

const PremiumShopConfig::PremiumSpecial& offer(int index) {
  return PremiumShopConfig::instance().SpecialOffer.at(std::size_t(index));
}

/// Nothing for a pack.
std::optional<int> truckOf(InAppSettings::Purchases kind) {
  if (kind == CarAlianAnd)
    return kAlienTruck;
  return kind == CarDragon ? std::optional(kDragonTruck) : std::nullopt;
}

} // namespace

PremiumShopController& PremiumShopItem::premiumShopController() const { return *_premiumShopController; }

MapUIView& PremiumShopItem::mapUIView() const { return *premiumShopController().mapUIView(); }

void PremiumShopItem::onStart() {
  _btnBuy->setOnClick(this, &PremiumShopItem::Buy);
  _btnBuyForCoin->setOnClick(this, &PremiumShopItem::BuyForCoin);
  _btnWatchVideo->setOnClick(this, &PremiumShopItem::Video);
  _btnShowInfo->setOnClick(this, &PremiumShopItem::ShowInfo);
  // Special is tested first, because ID counts within the cell's own category and would pick an
  // unrelated offer for coins or fuel. The cell has to be filled by now, or the info button stays
  // hidden.
  _btnShowInfo->object().setActive(Special && !truckOf(offer(ID).ID));
}

void PremiumShopItem::showCoins(int index) {
  // The index and the flag come first, because amount() and the price lookup in showPack read
  // them. The show calls do not clear the other flags, so a cell has to stay in one category.
  ID = index;
  Coin = true;
  object().name = fmt::format("coins_{}", ID);
  const auto& item = coinItem(ID);
  showPack(item.RealPrice, item.Video, amount(), item.Ico, premiumShopController()._icoCoin);
}

void PremiumShopItem::showFuel(int index) {
  ID = index;
  Fuel = true;
  object().name = fmt::format("fuel_{}", ID);
  const auto& item = fuelItem(ID);
  showPack(item.RealPrice, item.Video, amount(), item.Ico, premiumShopController()._icoFuel);
  _btnBuyForCoin->object().setActive(item.isForCoins());
  _txtPriceCoin->setText(item.PriceRealMoneyDefault);
  _txtCount->object().setActive(!item.Infinity);
  _txtCountUnlim->object().setActive(item.Infinity);
}

void PremiumShopItem::showPack(bool realPrice, bool video, int amount, const std::string& picture,
                               const std::string& icon) {
  _btnBuy->object().setActive(realPrice);
  _btnWatchVideo->object().setActive(video);
  _txtCount->setText("+" + std::to_string(amount));
  _imgBigIco->setSprite(picture);
  _imgSmallIco->setSprite(icon);
  showStorePrice();
}

void PremiumShopItem::showSpecial(int index) {
  ID = index;
  Special = true;
  object().name = fmt::format("special_{}", ID);
  const auto& item = offer(ID);
  // This writes "+0" into the count label, so the branches below have to come after it and replace
  // the text.
  showPack(true, false, 0, item.Ico, {});
  _imgSmallIco->object().setActive(false);
  _item->get<ui::Image>()->setSprite("ui_card_special");
  if (item.ID == Megapack) {
    describePack("MEGA PACK", kDragonTruck, std::to_string(coinItem(kMegaPackCoins).CountAdd), true);
    _txtInfoCar2->setKey(truckNameKey(kAlienTruck));
  } else if (item.ID == Startpack) {
    describePack("START PACK", kRhinoTruck, translate("UNLIMITED"), false);
  } else if (const auto truck = truckOf(item.ID)) {
    _txtCount->setKey(truckNameKey(*truck));
  } else {
    _txtCount->setText({});
  }
  _txtInfoCar2->object().setActive(item.ID == Megapack);
}

void PremiumShopItem::describePack(const char* title, int truck, std::string extra, bool withCoins) {
  _txtCount->setKey(title);
  _txtInfoCar->setKey(truckNameKey(truck));
  _txtInfoCurrency->setText("+" + extra);
  _listIcons[0]->setActive(withCoins);
  _listIcons[1]->setActive(!withCoins);
}

// Worked out at each call, since the product of a truck can change with the discount; the price
// label and the purchase both ask here. A cell with no flag set would be read as fuel.
InAppSettings::Purchases PremiumShopItem::kind() const {
  if (!Special)
    return Coin ? coinItem(ID).ID : fuelItem(ID).ID;
  const auto truck = truckOf(offer(ID).ID);
  return truck ? premiumTruckKind(*truck) : offer(ID).ID;
}

int PremiumShopItem::amount() const {
  if (Fuel)
    return fuelItem(ID).CountAdd;
  // A special offer must not get here, as its ID would be looked up among the coin packs. Only
  // video packs are multiplied: 50 coins at a multiplier of 3 give 150, and without a video they
  // stay 50.
  const auto& item = coinItem(ID);
  return item.CountAdd * (item.Video ? coinVideoMultiplier(kLocationCount) : 1);
}

void PremiumShopItem::showStorePrice() {
  if (!Coin && !Fuel && !Special)
    return;
  _txtPrice->setText(InAppManager::instance().GetPriceLocalizedPrice(kind()));
  _txtPriceCode->setText(InAppManager::instance().GetIsoCurrencyCode(kind()));
}

// The countdown shares its label with the bought mark, so calling this on a bought cell would
// overwrite or hide the mark.
void PremiumShopItem::showAllowance(VideoAllowance allowance) {
  const bool available = allowance.available();
  _btnWatchVideo->object().setActive(available);
  _txtTimerVideo->object().setActive(!available);
  if (!available)
    _txtTimerVideo->setText(allowance.countdown());
}

void PremiumShopItem::markBought() {
  _txtTimerVideo->setKey("BOUGHT");
  _txtTimerVideo->setColor(ui::kGreen);
  _txtTimerVideo->object().setActive(true);
  for (ui::Button* button : {_btnWatchVideo, _btnBuy, _btnBuyForCoin})
    button->object().setActive(false);
}

void PremiumShopItem::Buy() {
  // The handle is checked because the store may answer after the cell is gone.
  InAppManager::instance().Purchase(kind(), [cell = Handle(this)] {
    if (cell)
      cell->grant();
  });
}

void PremiumShopItem::grant() {
  if (Special) {
    grantSpecial();
  } else if (Coin) {
    AddCoinOrFuel(amount(), true);
    reportPurchase("coins_pack" + std::to_string(ID));
  } else if (fuelItem(ID).Infinity) {
    grantUnlimitedFuel();
    mapUIView().showFuel();
    Audio::PlayAsync("fuel");
  } else {
    AddCoinOrFuel(amount(), false);
  }
  premiumShopController().markBought();
}

void PremiumShopItem::AddCoinOrFuel(int gain, bool coins) const {
  if (coins)
    progress().game().currency += gain;
  else if (!progress().game().isInfinite)
    GameEnergyLogic::instance().AddFuel(gain);
  // With unlimited fuel nothing is added and showGain stays silent, but the purchase is still
  // settled.
  settlePurchase();
  showGain(gain, coins);
}

void PremiumShopItem::grantSpecial() {
  const auto bought = offer(ID).ID;
  if (bought == Megapack) {
    showGain(grantMegaPack(), true);
    reportPurchase("megapack");
  } else if (bought == Startpack) {
    grantStartPack();
    mapUIView().showFuel();
    Audio::PlayAsync("fuel");
  } else if (const auto truck = truckOf(bought)) {
    grantPremiumTruck(*truck, Fortune::DiscountCarsIsAvailable());
    Audio::PlayAsync("shop_coins_added");
  }
}

void PremiumShopItem::showGain(int gain, bool coins) const {
  if (coins) {
    Audio::PlayAsync("shop_coins_added");
    mapUIView().SetCoinsIenumerator(gain, kCountUpSteps);
  } else if (!progress().game().isInfinite) {
    Audio::PlayAsync("fuel");
    mapUIView().SetFuelIenumerator(gain, kCountUpSteps);
  }
}

void PremiumShopItem::BuyForCoin() {
  // A refusal is taken as too few coins, so the shop turns to its coins tab and the first row.
  if (buyFuel(amount(), fuelItem(ID).coinPrice())) {
    mapUIView().showCoins();
    showGain(amount(), false);
    return;
  }
  Audio::PlayAsync("btn_push");
  premiumShopController().AnimatorBtnsController(PremiumShopController::kCoinsTab);
  premiumShopController().ClickCategory(0);
}

void PremiumShopItem::Video() {
  // Gain and category are copied, so the reward is paid even if the cell is gone when the video
  // ends; only the count-up needs the cell.
  const auto reward = [cell = Handle(this), gain = amount(), coins = Coin](bool watched) {
    if (!watched)
      return;
    coins ? rewardCoinVideo(gain) : rewardFuelVideo(gain);
    if (cell)
      cell->showGain(gain, coins);
  };
  GameManager::ShowOstrelleVideo(Coin ? "free_coins" : "free_fuel", false, reward);
}

void PremiumShopItem::ShowInfo() {
  _objInfo->setActive(true);
  // Stopping the earlier timer restarts the wait: taps at 0 and 2 seconds hide the bubble at 5,
  // not at 3.
  info_.stop();
  info_ = after(waitRealSeconds(kInfoSeconds), [this] { _objInfo->setActive(false); });
}

} // namespace rivet
