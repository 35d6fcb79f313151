/*
 * Draws a card for each truck and turns a tap on it into a choice, a purchase or a hint. Taps go
 * through OnSellectCar, which ends in TempRefresh, where the truck data is updated before the
 * cards are drawn from it. An owned truck leads on to the garage; an unowned one goes to BuyCar,
 * which falls back to a timed hint. The window shares the OpenWindow setting with the garage: Show
 * sets it, and onUpdate closes the window once it is cleared. CarSellected needs the map that Show
 * fetches.
 */
#include "garage/CarSelectNewView.h"

#include "app/Audio.h"
#include "app/LevelNames.h"
#include "app/ProgressManager.h"
#include "app/config/Config.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Kit.h"
#include "garage/DiscountBadge.h"
#include "garage/NewGarageController.h"
#include "garage/rules/Goods.h"
#include "map/MapUIView.h"
#include "services/cloud/GameCenterWrapper.h"

namespace rivet {
namespace {

constexpr double kHintSeconds = 2;

const char* hintKey(int truck) {
  if (truck == kPredatorTruck)
    return "COMPLETE LEVEL 17";
  return truck == kTournamentTruck ? "COMPLETE NEMESIS TO UNLOCK" : "COMPLETE WEEKLY CHALLENGE";
}

} // namespace

void CarSelectNewView::InitView() {
  for (int truck = 0; truck < int(CarsViews.size()); ++truck) {
    const CarViewPanel& card = CarsViews[std::size_t(truck)];
    card.CarSellectBtn->onClick.add(this, [this, truck] { OnSellectCar(truck); });
    card.BuyCarRealPrice->onClick.add(this, [this, truck] { OnSellectCar(truck); });
    // The handle is empty on a card without a badge; where there is one, its expiry triggers a
    // full refresh.
    if (card.CarDiscount)
      card.CarDiscount->expired.add(this, &CarSelectNewView::TempRefresh);
  }
  TempRefresh();
}

void CarSelectNewView::Show() {
  _mapUI = MapUIView::instance();
  object().setActive(true);
  Audio::PlayAsync("screen_on");
  // Set before the next onUpdate, which would otherwise clear the animator flag raised below.
  progress().settings().OpenWindow = true;
  Anim->setFlag(ui::kOnFlag, true);
  _mapUI->showCaption("GARAGE");
  TempRefresh();
}

void CarSelectNewView::onUpdate() {
  if (!progress().settings().OpenWindow)
    Anim->setFlag(ui::kOnFlag, false);
}

void CarSelectNewView::TempRefresh() {
  dropOldDecalsOnce();
  CarsDefaultUpgrades::instance().UpdateSettings();
  UpdateInfo();
  RefreshStats();
  // InitView already refreshes, possibly before the first Show, when there is no map yet.
  if (_mapUI)
    _mapUI->showCoins();
}

void CarSelectNewView::RefreshStats() {
  for (int truck = 0; truck < int(CarsInfo.size()); ++truck)
    drawCard(truck);
  UpdateDiscounts();
}

void CarSelectNewView::drawCard(int truck) {
  const CarInfoPanel& info = CarsInfo[std::size_t(truck)];
  const CarViewPanel& card = CarsViews.at(std::size_t(truck));
  card.CarUnlocked->setActive(isNew(truck));
  card.UpgradeAvailable->setActive(UpgragesChecker::IsAnyUpgradeAvailable(truck, false));
  card.Image->setSprite(card.Ico);
  card.CarNameTxt->setKey(truckNameKey(truck));
  card.CarNameTxt2->setKey(truckNameKey(truck));
  card.EngineText->setNumber(info.EngineChar);
  card.RocketsText->setNumber(info.RocketChar);
  card.TurboText->setNumber(info.TurboChar);
  card.HealthText->setNumber(info.HealthChar);

  // An unowned truck is either for sale or locked, as IsRealPriceCar decides; an owned one is
  // neither, so its price and lock parts are both hidden.
  const bool forSale = !info.isBuyed && card.IsRealPriceCar;
  const bool locked = !info.isBuyed && !card.IsRealPriceCar;
  card.ownedPlate->setActive(info.isBuyed);
  card.CarLockedTxt->object().setActive(locked);
  card.CarLockedObj->setActive(locked);
  card.padlock->setActive(truck != kPredatorTruck || !isPredatorUnlocked());
  card.CarSellectBtn->object().setActive(!forSale);
  card.CarRealPriceTxt->object().setActive(forSale);
  card.CarLockedObj2RealPrice->setActive(forSale);
  card.CarRealPriceTxt->setText(info.RealMoneyPrice);
  card.CarRealPriceTxt2Price->setText(info.RealMoneyPrice2);
  card.CarRealPriceTxt2Code->setText(info.RealMoneyPrice2Code);
}

void CarSelectNewView::UpdateDiscounts() {
  for (int truck : {kAlienTruck, kDragonTruck})
    CarsViews.at(std::size_t(truck)).CarDiscount->showFor(truck);
}

void CarSelectNewView::CarSellected(int num) {
  if (!ownsTruck(num)) {
    Audio::PlayAsync("btn_push");
    return BuyCar(num);
  }
  choose(num);
  if (num == kTournamentTruck)
    GameCenterWrapper::AchievementUpdate(GameCenterWrapper::AchievementType::CHAMPION, 1);
  Anim->setFlag(ui::kOnFlag, false);
  // Cleared before the garage opens, because its Show reads the setting to decide whether the race
  // button's parent is shown.
  progress().settings().OpenGarageWhithBriefing = false;
  _mapUI->garage().Show(Config::level(progress().levels().active_pack, progress().levels().active_level));
}

void CarSelectNewView::BuyCar(int num) {
  if (ownsTruck(num))
    return;
  if (isFullyBuiltTruck(num))
    buyPremium(num);
  else if (num == kPredatorTruck && isPredatorUnlocked())
    buyPredator();
  else
    NoEnoughtCups(num);
}

void CarSelectNewView::NoEnoughtCups(int num) {
  CarViewPanel& card = CarsViews.at(std::size_t(num));
  card.Close->setActive(true);
  card.CloseText->setKey(hintKey(num));
  // A second tap restarts the wait. With taps at 0 and 1.5 seconds the hint goes at 3.5; the first
  // timer, left running, would hide it at 2.
  card.hintTimer.stop();
  card.hintTimer = after(waitSeconds(kHintSeconds), [hint = card.Close] { hint->setActive(false); });
}

void CarSelectNewView::OnSellectCar(int num) {
  CarSellected(num);
  TempRefresh();
}

void CarSelectNewView::OnBuyCar(int num) {
  BuyCar(num);
  TempRefresh();
}

} // namespace rivet
