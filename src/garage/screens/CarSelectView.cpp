/*
 * Draws the truck selection and passes its taps on to the model. InitView wires the buttons and
 * puts a truck on each card's stand; from then on TempRefresh redraws balances, cards and
 * discounts from fresh data, and taps, expired discounts, the shop and finished purchases lead
 * back to it. A card's position in CarsViews is its truck's id, so the order of the cards matters.
 * The model's refusals open the locked window, which takeBackKey closes.
 */
#include "garage/screens/CarSelectView.h"

#include "app/ProgressManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/ui/Kit.h"
#include "garage/DiscountBadge.h"
#include "garage/rules/Goods.h"
#include "garage/screens/TruckStand.h"
#include "garage/shop/ShopWindowHost.h"
#include "vehicle/Car2DController.h"
#include "vehicle/Upgrades.h"
#include "vehicle/skin/PlayerSkin.h"

#include <fmt/core.h>

namespace rivet {
namespace {

constexpr int kAnnouncedLevels = 17;

void showIfPresent(Object* part, bool shown) {
  if (part)
    part->setActive(shown);
}

// Only the displayed skin gets the top parts. The player's record is read for its colour and not
// changed, and fully built trucks stay as the stand made them.
void dressAtItsBest(Car2DController& controller, int truck) {
  constexpr int kTop = kUpgradeLevels - 1;
  constexpr std::array kAllParts{1, 1, 1, 1};
  constexpr int kDecal = 3;
  constexpr int kLauncher = 3;
  if (!isFullyBuiltTruck(truck))
    controller.skin().Init(kTop, kTop, kTop, kTop, kTop, kAllParts, kDecal, progress().GetCar(truck).activeColor,
                           kLauncher);
}

} // namespace

void CarSelectView::InitView() {
  AddCoinsButton->onClick.add(this, &CarSelectView::OnShowCoinsPanelClick);
  for (int truck = 0; truck < int(CarsViews.size()); ++truck) {
    const CarViewPanel& card = CarsViews[std::size_t(truck)];
    // The number is captured by value, so each button keeps its own truck after the loop has moved
    // on.
    card.CarSellectBtn->onClick.add(this, [this, truck] { OnSellectCar(truck); });
    card.CarBuyBtn->onClick.add(this, [this, truck] { OnBuyCar(truck); });
    if (card.discount)
      card.discount->expired.add(this, &CarSelectView::TempRefresh);
    SpawnCar(truck);
  }
  // Has to follow the loop, since drawCard writes to the controllers that SpawnCar sets.
  TempRefresh();
  startBar(
      *this, [this] { OnBack(); }, [this] { TempRefresh(); });
}

void CarSelectView::SpawnCar(int truck) {
  CarViewPanel& card = CarsViews[std::size_t(truck)];
  card.CarSpawnPoint->setZoom(card.CarSize);
  card.controller = card.CarSpawnPoint->put(truck);
  dressAtItsBest(*card.controller, truck);
}

void CarSelectView::TempRefresh() {
  showBalances();
  CarsDefaultUpgrades::instance().UpdateSettings();
  // drawCard only reads CarsInfo, so the data must be renewed before the cards are drawn.
  UpdateInfo();
  for (int truck = 0; truck < int(CarsViews.size()); ++truck)
    drawCard(truck);
  UpdateDiscounts();
}

void CarSelectView::drawCard(int truck) {
  const CarViewPanel& card = CarsViews[std::size_t(truck)];
  // at() throws when the scene holds more cards than there are trucks, where plain indexing would
  // read past the end.
  const CarInfoPanel& info = CarsInfo.at(std::size_t(truck));
  const bool owned = info.isBuyed;
  card.Back->color = owned ? Buyed : Closed;
  card.glowAnimation->setActive(owned);
  card.UpgradeAvailable->setActive(UpgragesChecker::IsAnyUpgradeAvailable(truck, false));
  card.CarUnlocked->setActive(isNew(truck));
  // This badge needs an owned truck and the next one a truck not owned, so a card does not show
  // both.
  card.ItemHail->setActive(owned && info.isUpgradeAvalible);
  showIfPresent(card.CarHail, !owned && info.isPurchaseAvalible);

  // Ownership is asked as well, so an active id that is not the player's marks no card.
  const bool active = owned && truck == progress().game().activeCar;
  card.activeMark->setActive(active);
  card.CarSellectBtn->object().setActive(owned);
  card.CarBuyBtn->object().setActive(!owned);
  drawPrice(card, info);

  card.EngineText->setNumber(info.EngineChar);
  card.RocketsText->setNumber(info.RocketChar);
  card.TurboText->setNumber(info.TurboChar);
  card.HealthText->setNumber(info.HealthChar);
  card.controller->SuspensionModule.isShake = owned;
}

void CarSelectView::drawPrice(const CarViewPanel& card, const CarInfoPanel& info) {
  const bool forCoins = !info.isBuyed && !info.isForRealMoney;
  // The coin panel carries the real-money price too, so it is shown for every truck not owned. The
  // stars and cups are for coin trucks alone.
  showIfPresent(card.CoinsCostPanel, !info.isBuyed);
  showIfPresent(card.StarsCostPanel, forCoins);
  showIfPresent(card.CupsCostPanel, forCoins);
  if (card.CoinsTxt)
    card.CoinsTxt->setText(info.isForRealMoney ? info.RealMoneyPrice : std::to_string(info.CoinsPrice));
  if (card.StarsCostTxt)
    card.StarsCostTxt->setNumber(info.StarsPrice);
}

void CarSelectView::UpdateDiscounts() {
  for (int truck = 0; truck < int(CarsViews.size()); ++truck)
    if (DiscountBadge* badge = CarsViews[std::size_t(truck)].discount)
      badge->showFor(truck);
}

void CarSelectView::OnBuyCar(int num) {
  BuyCar(num);
  // For a real-money truck BuyCar may have only started the purchase. In that case
  // BuyCarForRealMoney refreshes once more on delivery.
  TempRefresh();
}

void CarSelectView::OnSellectCar(int num) {
  CarSellected(num);
  TempRefresh();
}

void CarSelectView::ShowBuyCanvasWindow(bool isCoins) {
  object().getOrAdd<ShopWindowHost>().open(isCoins, [this] { TempRefresh(); });
}

void CarSelectView::NoEnoughtCups(int, int) {
  showLocked(false);
  // The cup counts passed in are not used. The text tells the unbroken run of wins instead, so
  // twelve read "12/17".
  LockedWindow.txtLevel->setText(fmt::format("{}/{}", wonStoryLevels(), kAnnouncedLevels));
}

void CarSelectView::CompleatNemesis(int progress, int max) {
  showLocked(true);
  LockedWindow.NemesisProgress->setText(fmt::format("{}/{}", progress, max));
}

void CarSelectView::showLocked(bool nemesis) {
  LockedWindow.Window->setActive(true);
  LockedWindow.CompleteNemesis->setActive(nemesis);
  LockedWindow.NoEnoughtCups->setActive(!nemesis);
}

bool CarSelectView::takeBackKey() {
  // Read before the window is hidden, because the result tells whether there was one to close.
  const bool shown = LockedWindow.Window->active();
  LockedWindow.Window->setActive(false);
  return shown;
}

Routine CarSelectView::waitAndAnimateCups(bool onlyLoop) {
  constexpr int kFramesForEachCup = 4;
  co_await waitRealSeconds(1);
  if (!cupsAnimator)
    co_return;
  cupsAnimator->setEnabled(true);
  // With onlyLoop the animator is just switched on, and neither the label nor the stored count
  // changes.
  if (onlyLoop)
    co_return;
  cupsAnimator->play("predatorCup");
  while (cupsAnimator->playing())
    co_await nextFrame();

  const int total = TotalCups();
  // Counting resumes at the number shown last: with 5 stored and 8 now, the label goes through 5,
  // 6, 7 and 8, four frames each. Should the stored number be the higher one, std::min starts at
  // the total, which is then shown once.
  for (int cups = std::min(progress().levels().animatedCups, total); cups <= total; ++cups) {
    CarsViews[kPredatorTruck].CupsCostTxt->setText(fmt::format("{}/{}", cups, CarsInfo[kPredatorTruck].CupsPrice));
    for (int frame = 0; frame < kFramesForEachCup; ++frame)
      co_await nextFrame();
  }
  // Stored after the last step, so a count that is broken off starts again from the old number.
  progress().levels().animatedCups = total;
}

} // namespace rivet
