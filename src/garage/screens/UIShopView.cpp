/*
 * Draws the active truck and its goods, and turns presses into calls on the workshop rules it
 * inherits. InitView spawns the truck, draws everything once and then binds the buttons.
 * RefreshStats is the one way to redraw: it goes through lines, parts, decals, balances and the
 * truck, then saves through the base class. What is owned and what can be afforded is read afresh
 * each time, while Inited and each decal's Blocked flag carry over between draws.
 */
#include "garage/screens/UIShopView.h"

#include "app/GameManager.h"
#include "app/ProgressManager.h"
#include "app/SceneNames.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/Particles.h"
#include "engine/ui/Kit.h"
#include "garage/GarageItemUpgrade.h"
#include "garage/Hop.h"
#include "garage/screens/TruckStand.h"
#include "garage/screens/TutorialShop.h"
#include "garage/shop/ShopWindowHost.h"
#include "map/RaceLauncher.h"
#include "vehicle/Car2DController.h"
#include "vehicle/DisplayTruck.h"

namespace rivet {
namespace {

/// Layout units to one of the truck's, at a `Scale` of 1.
constexpr float kZoom = 50;
// A screen narrower than 3:2 shows the truck smaller. With Scale at 1.5, a 4:3 screen gets a zoom
// of 50 * 1.5 * 0.85 = 63.75, and a 16:9 screen gets 75.
constexpr float kNarrowScreen = 1.5f;
constexpr float kNarrowScale = 0.85f;
constexpr float kBodyMass = 175;
constexpr float kWheelMass = 125;

} // namespace

void UIShopView::InitView() {
  CheckTutorial();
  // The truck has to exist before the first RefreshStats, which redresses it through Controller.
  SpawnCar();
  RefreshStats();
  Race->onClick.add(this, &UIShopView::OnRace);
  RACEAD->onClick.add(this, &UIShopView::OnRace);
  Levels->onClick.add(this, &UIShopView::OnLevels);
  AddCoinsButton->onClick.add(this, [this] { OnShowCoinsPanelClick(true); });
  // Bound after the first draw, because that draw settles which decals are blocked, and blocked
  // ones get no listener.
  bindGoods();
  showRaceButtons();
  startBar(
      *this, [this] { OnBack(); }, [this] { RefreshStats(); });
}

// The hint's copy is listed under the same line as Armor, so both buttons buy the same upgrade and
// both are redrawn together.
std::vector<std::pair<const UIShopView::Upgrade*, UpgradeLine>> UIShopView::lines() const {
  return {{&Engine, UpgradeLine::Engine},  {&Nitro, UpgradeLine::Nitro},     {&Armor, UpgradeLine::Armor},
          {&Wheels, UpgradeLine::Wheels},  {&Rockets, UpgradeLine::Weapons}, {&Absorb, UpgradeLine::Absorbers},
          {&hintArmor, UpgradeLine::Armor}};
}

void UIShopView::bindGoods() {
  for (const auto& [item, line] : lines())
    item->Upg->onClick.add(this, [this, line = line] { upgrade(line); });
  for (int part = 0; part < int(Rams.size()); ++part)
    Rams[std::size_t(part)].Buy->onClick.add(this, [this, part] { RamUpgrade(part); });
  for (int decal = 0; decal < int(Decals.size()); ++decal)
    if (const Decal& tile = Decals[std::size_t(decal)]; !tile.Blocked)
      tile.Buy->onClick.add(this, [this, decal] { DecalUpgrade(decal); });
}

// Exactly one of the three buttons shows: Levels until a level is chosen, then RACEAD at the
// tournament location or Race elsewhere.
void UIShopView::showRaceButtons() {
  const bool chosen = progress().game().activeLevelSelected;
  const bool tournament = progress().levels().active_pack == kTournamentLocation;
  Race->object().setActive(chosen && !tournament);
  RACEAD->object().setActive(chosen && tournament);
  Levels->object().setActive(!chosen);
}

void UIShopView::SpawnCar() {
  const Vec2 screen = ui::screenSize();
  CarSpawn->setZoom(kZoom * Scale * (screen.x / screen.y < kNarrowScreen ? kNarrowScale : 1));
  Controller = CarSpawn->put(CurrentCar());
  PhysicsBody& body = *Controller->object().get<PhysicsBody>();
  body.setMass(kBodyMass);
  for (PhysicsBody* wheel : Controller->WheelsRigitbodies())
    wheel->setMass(kWheelMass);
  // Each joint is moved to where the truck stands before it is tied to the truck's body.
  for (const Handle<HingeJoint>& joint : Joints) {
    joint->object().setLocalPosition(Controller->object().localPosition());
    joint->retie(body, {});
  }
}

void UIShopView::RefreshStats() {
  CarNames.at(std::size_t(CurrentCar()))->setActive(true);
  for (const auto& [item, line] : lines())
    drawLine(*item, line);
  for (std::size_t part = 0; part < Rams.size(); ++part) {
    // -1 marks a part that has not been bought. An owned part gets no price and counts as fitted,
    // never as available.
    const bool owned = CarInfo.CarUpgrades().ramSkiner.at(part) != -1;
    const auto price = owned ? std::nullopt : std::optional(CarInfo.PriceData.Ram1.at(part));
    drawTile(Rams[part], owned, !owned && CanRamUpgrade(int(part)), price);
  }
  for (int decal = 0; decal < int(Decals.size()); ++decal)
    drawDecal(decal);
  TempRefresh();
  RefreshCar();
  // Set only after RefreshCar, so that the first draw dresses the truck without the hop and the
  // effects of a purchase.
  Inited = true;
  UIShopModel::RefreshStats();
  CheckUpgradesAchievements();
}

void UIShopView::drawLine(const Upgrade& item, UpgradeLine line) const {
  const auto& record = CarInfo.CarUpgrades();
  GarageItemUpgrade::lightPips(item.Points, upgradeLevel(record, line));
  item.ActiveBtn->setActive(canUpgrade(line));
  item.DisActiveBtn->setActive(!canUpgrade(line));
  // No price means that there is no further level. The price panel then gives way to
  // UpgradetPanel, and the 0 written below stays out of sight with it.
  const auto price = nextUpgradePrice(record, CarInfo.PriceData, line);
  item.PricePanel->setActive(price.has_value());
  item.UpgradetPanel->setActive(!price);
  item.Price->setNumber(price.value_or(0));
  item.greyPrice->setNumber(price.value_or(0));
}

void UIShopView::drawTile(const Ram& tile, bool fitted, bool available, std::optional<int> price) const {
  tile.Activated->setActive(fitted);
  tile.Avalible->setActive(available);
  tile.PricePanel->setActive(price.has_value());
  // Available without a price means bought but not in use, so the tile offers to fit it.
  tile.fitCaption->setActive(available && !price);
  tile.Price->setNumber(price.value_or(0));
  // The list has empty places for trucks that cannot have the item. Of the others, only the
  // current truck's picture stays on.
  for (std::size_t truck = 0; truck < tile.Cars.size(); ++truck)
    if (ui::Image* picture = tile.Cars[truck]) {
      picture->color = available ? Avalible : fitted ? Active : kWhite;
      picture->object().setActive(int(truck) == CurrentCar());
    }
}

void UIShopView::drawDecal(int decal) {
  const auto slot = std::size_t(decal);
  Decal& tile = Decals[slot];
  const auto& record = CarInfo.CarUpgrades();
  // Blocked can be set here but not cleared: a decal without a picture for the current truck stays
  // blocked, as does one that was blocked from the start.
  tile.Blocked |= !tile.Cars.at(std::size_t(CurrentCar()));
  if (tile.Blocked) {
    drawTile(tile, false, false, {});
    // The current truck may have no picture, so the first one stands in. This has to follow
    // drawTile, which hides the pictures of other trucks and resets the tints.
    tile.Cars.front()->object().setActive(true);
    tile.Cars.front()->color = NotAvalible;
  } else if (record.boughtDecals.at(slot)) {
    // A bought decal is either the active one, shown as fitted, or available at no price.
    drawTile(tile, decal == record.activeDecal, decal != record.activeDecal, {});
  } else {
    drawTile(tile, false, CanDecalUpgrade(decal), CarInfo.PriceData.Decals.at(slot));
  }
}

void UIShopView::RefreshCar() {
  redressDisplayTruck(*Controller, CurrentCar());
  if (!Inited)
    return;
  hop(*Controller);
  for (Particles* effect : UpgradeEffect) {
    effect->object().setActive(true);
    effect->play();
  }
}

void UIShopView::OnLevels() { GameManager::instance().LoadLevel(kMapScene, true); }

void UIShopView::ShowBuyCanvasWindow(bool isCoins) {
  object().getOrAdd<ShopWindowHost>().open(isCoins, [this] { RefreshStats(); });
}

void UIShopView::CheckTutorial() { TutorialGO->setActive(TutorialShop::isHintDue()); }

void UIShopView::TutorialClick() {
  TutorialShop::markDone();
  TutorialGO->setActive(false);
}

// Compares the coins once a frame with their number at the start, so gaining coins ends the hint
// just as spending them does.
Routine UIShopView::iTutorial() {
  const int coins = TotalCoins();
  while (TotalCoins() == coins)
    co_await nextFrame();
  TutorialClick();
}

bool UIShopView::takeBackKey() {
  // With no hint on screen, the key is taken only while a race is under way, which keeps it from
  // leaving the shop then. With the hint up, the key ends the hint and does nothing else.
  if (!TutorialGO->active())
    return RaceLauncher::underWay();
  TutorialClick();
  return true;
}

} // namespace rivet
