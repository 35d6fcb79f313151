/*
 * Runs the garage window: it shows the active truck with its upgrade lines, tuning parts and
 * decals, and starts the race. Show must come first, since it fetches the map that the other steps
 * use. It and the arrows both end in showActiveTruck, which gets the truck on display and then
 * redraws the items and figures. Each redraw gives the items fresh purchase actions, and
 * showChange repeats it together with the coins. The OpenWindow setting, shared with the truck
 * selection, closes the window when cleared.
 */
#include "garage/NewGarageController.h"

#include "app/Audio.h"
#include "app/LevelNames.h"
#include "app/ProgressManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/ui/Kit.h"
#include "garage/ConfigForDecalsGarage.h"
#include "garage/GarageItemTuningOrDecals.h"
#include "garage/GarageItemUpgrade.h"
#include "garage/Hop.h"
#include "garage/rules/Goods.h"
#include "garage/rules/TruckFigures.h"
#include "map/MapUIView.h"
#include "map/RaceLauncher.h"
#include "vehicle/Car2DController.h"
#include "vehicle/DisplayTruck.h"

namespace rivet {

void NewGarageController::onEnable() {
  SwapDecalsTuning(kTuningTab);
  bind(*_btnRace, [this] { ToDoLoadLevel(); });
  bind(*_btnRaceAds, [this] { ToDoLoadLevel(); });
  bind(*_btnLeftScroll, [this] { LeftRightBtn(-1); });
  bind(*_btnRightScroll, [this] { LeftRightBtn(1); });
  bind(*_btnTuning, [this] { SwapDecalsTuning(kTuningTab); });
  bind(*_btnDecals, [this] { SwapDecalsTuning(kDecalsTab); });
}

void NewGarageController::bind(ui::Button& button, Action action) {
  button.setOnClick(this, [action = std::move(action)] {
    Audio::PlayAsync("btn_push");
    action();
  });
}

void NewGarageController::onUpdate() {
  // Show does not set OpenWindow itself; it must already be true, or the next update hides the
  // garage again.
  if (!progress().settings().OpenWindow)
    Hide();
}

void NewGarageController::Show(std::optional<SerializableClasses::LevelData> level) {
  Audio::PlayAsync("screen_on");
  leveData = std::move(level);
  _mapUI = MapUIView::instance();
  object().setActive(true);
  _mapUI->showCaption("GARAGE");
  _mapUI->hidebtnvideo();

  const bool tournament = progress().levels().active_pack == kTournamentLocation;
  // The truck selection clears this setting before it opens the garage, so the race button is
  // hidden on that path.
  _btnRace->object().parent()->setActive(progress().settings().OpenGarageWhithBriefing);
  _btnRace->object().setActive(!tournament);
  _btnRaceAds->object().setActive(tournament);
  _anim->setFlag(ui::kOnFlag, true);
  SwapDecalsTuning(kTuningTab);

  // The lent tournament truck is on the lift first; the arrows still turn over the player's own.
  carousel_.restock();
  for (ui::Button* arrow : {_btnLeftScroll, _btnRightScroll})
    arrow->object().setActive(carousel_.offersChoice());
  showActiveTruck();
}

void NewGarageController::Hide() {
  _btnRace->object().parent()->setActive(false);
  _anim->setFlag(ui::kOnFlag, false);
}

void NewGarageController::ToDoLoadLevel() {
  progress().game().activeLevelSelected = true;
  if (leveData)
    RaceLauncher::race(*leveData);
}

void NewGarageController::LeftRightBtn(int direction) {
  carousel_.turn(direction);
  showActiveTruck();
}

void NewGarageController::showActiveTruck() {
  // Assigned before RefreshUpgrades, which ends up dereferencing Controller in RefreshCar.
  Controller = _mapUI->showActiveTruck();
  const bool takesDecals = !isFullyBuiltTruck(CurrentCar());
  _btnDecals->setInteractable(takesDecals);
  _animDecals->setFlag("is_INACTIVE", !takesDecals);
  // Turning to a fully built truck while the decals tab is open must leave that tab, as its button
  // has just been disabled.
  if (!takesDecals)
    SwapDecalsTuning(kTuningTab);
  RefreshUpgrades();
  TextRocketRam();
}

void NewGarageController::SwapDecalsTuning(int Tuning) {
  if (Tuning != kTuningTab && Tuning != kDecalsTab)
    return logError("Exeption Wrong Id For Animator");
  _animTuning->setFlag(ui::kOnFlag, Tuning == kTuningTab);
  _animDecals->setFlag(ui::kOnFlag, Tuning == kDecalsTab);
  _animSwapTuningDecals->setFlag("tuning", Tuning == kTuningTab);
}

void NewGarageController::ShowCoinsPanel() {
  progress().settings().OpenShopWhithGarage = true;
  _mapUI->PremiumShow(false);
}

void NewGarageController::showChange() {
  RefreshUpgrades();
  TextRocketRam();
  _mapUI->showCoins();
}

void NewGarageController::RefreshUpgrades() {
  // Comes before the drawing, which reads the active truck's record and prices from CarInfo.
  loadActiveTruck();
  _txtNamecar->setKey(truckNameKey(CurrentCar()));
  drawLine(*_itemEngine, UpgradeLine::Engine, CanEngineUpgrade(), &Workshop::EngineUpgrade);
  drawLine(*_itemNitro, UpgradeLine::Nitro, CanNitroUpgrade(), &Workshop::NitroUpgrade);
  drawLine(*_itemArmor, UpgradeLine::Armor, CanHealthUpgrade(), &Workshop::HealthUpgrade);
  // The tutorial's line is optional. It passes true for affordable, so its grey plate stays hidden
  // whatever the player has.
  if (_itemArmorTutorial)
    drawLine(*_itemArmorTutorial, UpgradeLine::Armor, true, &Workshop::HealthUpgrade);
  drawLine(*_itemWheels, UpgradeLine::Wheels, CanWheelsUpgrade(), &Workshop::WheelsUpgrade);
  drawLine(*_itemRocket, UpgradeLine::Weapons, CanRocketsUpgrade(), &Workshop::RocketsUpgrade);
  drawLine(*_itemAbsorbers, UpgradeLine::Absorbers, CanAbsorbUpgrade(), &Workshop::AbsorbUpgrade);
  drawTuningSlots();
  drawDecalSlots();
  RefreshCar();
  CheckUpgradesAchievements();
}

void NewGarageController::drawLine(GarageItemUpgrade& item, UpgradeLine line, bool affordable,
                                   bool (Workshop::*buy)()) {
  // Empty when there is no further level to sell. Then the button gives way to the maximum text
  // and the price labels are left alone. With a price of 500 that the player cannot pay, the
  // button stays and the grey plate covers it, showing 500 too.
  const auto price = nextUpgradePrice(CarInfo.CarUpgrades(), CarInfo.PriceData, line);
  item.LvLUpgrade(upgradeLevel(CarInfo.CarUpgrades(), line));
  item.SetMaxLvlAndInactive(!price, affordable);
  if (price)
    item.SetPrice(*price);
  item.actionBuy = [this, buy] { (this->*buy)(); };
}

void NewGarageController::drawTuningSlots() {
  const auto icons = ConfigForDecalsGarage::instance().Tuning.at(std::size_t(CurrentCar())).icons();
  const Slots slots = tuningSlots();
  for (std::size_t part = 0; part < slots.size(); ++part) {
    GarageItemTuningOrDecals& slot = *slots[part];
    slot._ico->setSprite(icons[part]);
    slot.actionBuy = [this, part] { RamUpgrade(int(part)); };
    // A part counts as fitted when its ramSkiner entry is not -1. The second argument means too
    // dear, the reverse of what drawLine passes to its item.
    slot.SetEquipAndInactiveBtn(CarInfo.CarUpgrades().ramSkiner[part] != -1, !CanRamUpgrade(int(part)));
    slot.SetPrice(CarInfo.PriceData.Ram1.at(part));
  }
}

void NewGarageController::drawDecalSlots() {
  const auto icons = ConfigForDecalsGarage::instance().Decals.at(std::size_t(CurrentCar())).icons();
  const Slots slots = decalSlots();
  for (std::size_t decal = 0; decal < slots.size(); ++decal) {
    GarageItemTuningOrDecals& slot = *slots[decal];
    slot.object().setActive(!icons[decal].empty());
    slot._ico->setSprite(icons[decal]);
    slot.actionBuy = [this, decal] { DecalUpgrade(int(decal)); };
    slot.SetPrice(CarInfo.PriceData.Decals.at(decal));
  }
  decalsText();
}

void NewGarageController::decalsText() {
  const auto& record = CarInfo.CarUpgrades();
  const Slots slots = decalSlots();
  for (std::size_t decal = 0; decal < slots.size(); ++decal) {
    // activeDecal is a single index, so at most one slot is worn. If it is 2 and decals 0 and 2
    // are bought, slot 2 is worn, slot 0 shows as bought and slot 1 shows its price.
    const bool worn = record.activeDecal == int(decal);
    slots[decal]->SetEquipAndInactiveBtnDecal(record.boughtDecals[decal], worn, !CanDecalUpgrade(int(decal)));
    slots[decal]->_anim->setFlag(GarageItemTuningOrDecals::is_active, worn);
  }
}

void NewGarageController::RefreshCar() {
  // Runs on every redraw, so the truck jumps after a purchase as well as when it is first shown.
  hop(*Controller);
  redressDisplayTruck(*Controller, CurrentCar());
}

void NewGarageController::GetCarChar(CarInfoPanel& c, int id) {
  const TruckFigures figures = TruckFigures::of(id);
  c.RocketChar = figures.rockets;
  c.RamChar = figures.ram;
  c.IdRocket = figures.rocketKind;
  c.RocketCount = figures.rocketCount;
}

void NewGarageController::TextRocketRam() {
  GetCarChar(CarInfo, CurrentCar());
  _txtDamageRocket->setNumber(CarInfo.RocketChar);
  _txtDamageRam->setNumber(CarInfo.RamChar);
  _imgRocketIco->setSprite(rocketIcon(CarInfo.IdRocket, CarInfo.RocketCount));
}

void NewGarageController::CheckUpgradesAchievements() {
  // Assigned rather than added, so repeated redraws do not pile up in the total.
  totalUpgrades = reportMechanicCount({0, kPredatorTruck, kTournamentTruck, kRhinoTruck});
}

} // namespace rivet
