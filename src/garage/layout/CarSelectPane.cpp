/*
 * Builds the truck picker and registers it as the template "pane_carSelect". `buildCarSelect` puts
 * the view component on the root, lays out a grid three cards wide and fills it through `addCard`,
 * which leaves the foot to `addFoot` and the locked notice to `addHint`. What is made here is
 * stored as handles in the truck's `Card`, through which the view reaches it later. Several
 * labels, such as the truck's name, start without text.
 */
#include "app/config/Config.h"
#include "engine/core/Catalogue.h"
#include "garage/CarSelectNewView.h"
#include "garage/DiscountBadge.h"
#include "garage/layout/GarageKit.h"
#include "map/layout/MapKit.h"

#include <fmt/core.h>

namespace rivet {
namespace {

using namespace ui;
using Card = CarSelectNewView::CarViewPanel;

/// What the foot of a card says: that the truck is owned, locked or for sale.
void addFoot(Card& card, Object& root, int truck) {
  // The owned, locked and real-price feet share this band, from 12 to 76 above the bottom edge, so
  // no more than one of them should be active at a time.
  const Place foot = bottomBand(12, 64).inset(16, 0);
  card.CarSellectBtn = imageButton(root, "CarSellectBtn", stretch());
  card.CarSellectBtn->sinks = true;
  Object& button = card.CarSellectBtn->object();
  card.ownedPlate = plate(button, "owned", foot, "ui_button_green", "SELECT", "icon_wrench").root;

  // A price of 0 means that coins do not buy the truck: the plate is then grey, reads LOCKED and
  // has no coin. A price of 500 gives an amber plate that reads 500.
  const int price = Config::shopPrices(truck).CarPrice;
  const Plate lock =
      price > 0 ? plate(button, "CarLockedObj", foot, "ui_button_amber", verbatim(std::to_string(price)), "icon_coin")
                : plate(button, "CarLockedObj", foot, "ui_button_steel", "LOCKED");
  card.padlock = image(lock.root, "lock", left({12, 4}, {44, 44}), "icon_lock").object();
  card.CarLockedObj = lock.root;
  card.CarLockedTxt = lock.label;

  card.CarLockedObj2RealPrice = box(root, "CarLockedObj2RealPrice", foot);
  card.BuyCarRealPrice = priceButton(*card.CarLockedObj2RealPrice, "BuyCarRealPrice", stretch(), "icon_shop");
  card.CarRealPriceTxt2Price = card.BuyCarRealPrice->label;
  card.CarRealPriceTxt2Code = currencyCode(*card.BuyCarRealPrice, "CarRealPriceTxt2Code");
}

void addHint(Card& card, Object& root) {
  // Ends 80 above the bottom edge, 4 clear of the foot, whose top is at 12 + 64 = 76, so the foot
  // stays in sight under the notice.
  Object& hint = image(root, "Close", stretch(8, 8, 8, 80), "ui_panel_inset").object();
  hint.setActive(false);
  card.Close = hint;
  card.CarNameTxt2 = label(hint, "CarNameTxt2", topBand(10, 38).inset(16, 0), {}, kHeading.coloured(kGold));
  image(hint, "lock", top({0, 52}, {56, 56}), "icon_lock");
  card.CloseText = label(hint, "CloseText", stretch(20, 112, 20, 12), {}, kBody.sized(26));
}

Card addCard(Object& cards, int truck) {
  Card card;
  card.IsRealPriceCar = isFullyBuiltTruck(truck);
  card.Ico = fmt::format("portrait_truck_{}", truck);
  Object& root = panel(cards, fmt::format("card_{}", truck), sized({404, 300}),
                       card.IsRealPriceCar ? "ui_card_special" : "ui_card");
  image(root, "glow", topLeft({6, 20}, {280, 220}), "ui_glow", kBlue.withAlpha(0.5f));
  card.Image = image(root, "Image", topLeft({16, 34}, {256, 192}), card.Ico);
  card.CarNameTxt = label(root, "CarNameTxt", topLeft({22, 12}, {250, 36}), {}, kHeading.left());
  card.CarRealPriceTxt =
      label(root, "CarRealPriceTxt", topRight({22, 12}, {100, 36}), {}, kBody.sized(24).coloured(kGold).right());

  Object& well = image(root, "figures", topRight({16, 50}, {108, 168}), "ui_panel_inset").object();
  // In a column just the captioned rocket figure gets the extra 18, so the list is 3 * 36 + 54
  // plus 3 gaps of 1 = 165 high and fits the well's 168.
  const TruckStatistics figures = truckStatistics(column(well, "list", stretch(), 1), {90, 36}, 18);
  card.EngineText = figures.engine;
  card.RocketsText = figures.rockets;
  card.TurboText = figures.turbo;
  card.HealthText = figures.health;

  addFoot(card, root, truck);
  card.UpgradeAvailable = upgradeMark(root, "UpgradeAvailable", topLeft({14, 54}, {48, 48}));
  card.CarUnlocked = newMark(root, "CarUnlocked", topRight({-4, -18}, {80, 80}));
  // For the other trucks `CarDiscount` stays an empty handle.
  if (card.IsRealPriceCar)
    card.CarDiscount = discountBadge(root, "CarDiscount", bottomLeft({16, 78}, {176, 62}));
  addHint(card, root);
  return card;
}

void buildCarSelect(Object& root) {
  auto& view = root.add<CarSelectNewView>();
  room(root, "shop_showroom");
  Object& cards = grid(root, "cards", stretch(0, kTopBarHeight, 0, 0), 3, {14, 12});
  view.Anim = slideIn(root, cards);
  // The position in `CarsViews` is the truck's number, so the cards have to be pushed in this
  // order.
  for (int truck = 0; truck < kTruckCount; ++truck)
    view.CarsViews.push_back(addCard(cards, truck));
}

const Registration registration([] { registerTemplate("pane_carSelect", buildCarSelect); });

} // namespace
} // namespace rivet
