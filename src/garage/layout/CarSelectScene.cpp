/*
 * Builds the full-screen truck selection: a grid of truck cards, the mega pack offer beside it,
 * the bar at the top and a window for locked trucks. `buildCarSelect` makes the view first,
 * because the helpers write handles into it or into the `Card` that it is about to store. Which
 * buttons and prices a card gets is settled here, once, from the shop's price list, so handles for
 * parts that a truck does not need stay empty. The trucks themselves stand in the scene, outside
 * the canvas, and `TruckStand` ties them to their cards.
 */
#include "app/LevelNames.h"
#include "app/config/Config.h"
#include "app/layout/OpeningKit.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Catalogue.h"
#include "engine/ui/Rays.h"
#include "garage/DiscountBadge.h"
#include "garage/layout/GarageKit.h"
#include "garage/layout/ScreenBarLayout.h"
#include "garage/screens/CarSelectView.h"
#include "garage/screens/DiscondForCarSellect.h"
#include "garage/screens/TruckStand.h"

#include <fmt/core.h>

namespace rivet {
namespace {

using namespace ui;
using Card = CarSelectView::CarViewPanel;

constexpr Vec2 kCard{320, 304};
constexpr Vec2 kCardGap{8, 8};
// Two rows of cards and the gap between them: 2 * 304 + 8 = 616. The mega pack's panel takes the
// same height, so that it lines up with the grid.
constexpr float kCardsHeight = 2 * kCard.y + kCardGap.y;

void addButtons(Card& card, Object& root, int truck) {
  const Place foot = bottomBand(10, 60).inset(14, 0);
  card.CarSellectBtn = button(root, "CarSellectBtn", foot, Tone::Green, "SELECT");
  // A child of the select button that covers its whole face, so it moves and hides together with
  // the button.
  const Plate active =
      plate(card.CarSellectBtn->object(), "activeMark", stretch(), "ui_button_steel", "SELECTED", "icon_check");
  card.activeMark = active.root;

  const auto prices = Config::shopPrices(truck);
  // Real money wins over coins when the icon is chosen. `CoinsTxt`, `CoinsCostPanel` and `CarHail`
  // are set in this branch alone; the two locked branches make a button without a price and leave
  // those handles empty. The buy button lies on the same foot as the select button, so the two
  // should not show together.
  if (prices.isForRealMoney || prices.CarPrice > 0) {
    card.CarBuyBtn = priceButton(root, "CarBuyBtn", foot, prices.isForRealMoney ? "icon_shop" : "icon_coin");
    card.CoinsTxt = card.CarBuyBtn->label;
    card.CoinsCostPanel = card.CoinsTxt->object().parent();
    card.CarHail = badge(card.CarBuyBtn->object(), "CarHail").object();
  } else if (truck == kTournamentTruck) {
    card.CarBuyBtn = button(root, "CarBuyBtn", foot, Tone::Steel, "LOCKED", "icon_lock");
  } else {
    card.CarBuyBtn = button(root, "CarBuyBtn", foot, Tone::Steel, "WEEKLY PRIZE", "icon_lock");
  }
}

/// Only for a truck whose price list asks for stars or cups.
void addTrophyPrices(CarSelectView& view, Card& card, Object& root, int truck) {
  const auto prices = Config::shopPrices(truck);
  if (prices.CarStars > 0) {
    card.StarsCostTxt = counter(root, "StarsCostTxt", topRight({14, 50}, {104, 44}), "icon_star");
    // `counter` returns the label inside its pill, so the label's parent is the whole pill and can
    // be hidden in one go, icon included.
    card.StarsCostPanel = card.StarsCostTxt->object().parent();
  }
  // Without a cup price the card's cup handles stay empty.
  if (prices.CarCups == 0)
    return;
  card.CupsCostTxt = counter(root, "CupsCostTxt", topRight({14, 100}, {104, 44}), "icon_cup");
  card.CupsCostTxt->setNumber(prices.CarCups);
  Object& pill = *(card.CupsCostPanel = card.CupsCostTxt->object().parent());
  // The view has a single `cupsAnimator`, so one truck's pill gets the clip: it swells to 1.3
  // times its size at 0.2 and is back to normal at 0.5.
  if (truck == kPredatorTruck)
    view.cupsAnimator =
        pill.add<ClipPlayer>().addClip("predatorCup", Clip().scale(pill, {{0, 1}, {0.2f, 1.3f}, {0.5f, 1}}));
}

Card addCard(CarSelectView& view, Object& scene, Object& cards, int truck) {
  Card card;
  card.CarSize = 27;
  Object& root = panel(cards, fmt::format("card_{}", truck), sized(kCard),
                       isFullyBuiltTruck(truck) ? "ui_card_special" : "ui_card");
  card.Back = root.get<Image>();
  card.glowAnimation =
      image(root, "glowAnimation", top({0, 10}, {210, 210}), "ui_glow", kGold.withAlpha(0.55f)).object();
  keepPulsing(*card.glowAnimation);
  // Made before the truck's picture because the two overlap: the well begins 304 - 66 - 60 = 178
  // below the card's top, while the picture's band runs from 8 down to 188 plus the stand's
  // margin. Swapping the calls changes which of them lies in front.
  Object& well = image(root, "figures", bottomBand(66, 60).inset(14, 0), "ui_panel_inset").object();
  card.CarSpawnPoint = TruckStand::build(scene, truck, root, topBand(8, 180 + TruckStand::kFloorMargin));
  label(root, "CarNameTxt", topLeft({18, 10}, {190, 32}), truckNameKey(truck), kHeading.sized(25).left());

  // In a row every figure keeps the caption's room, so the items are 32 + 16 = 48 high and 4 * 70
  // = 280 wide. That fits the well, which is 60 high and 320 - 2 * 14 = 292 wide.
  const TruckStatistics figures = truckStatistics(row(well, "list", stretch(), 0), {70, 32}, 16);
  card.EngineText = figures.engine;
  card.RocketsText = figures.rockets;
  card.TurboText = figures.turbo;
  card.HealthText = figures.health;

  addButtons(card, root, truck);
  addTrophyPrices(view, card, root, truck);
  card.ItemHail = image(root, "ItemHail", topLeft({14, 46}, {36, 36}), "icon_wrench").object();
  card.UpgradeAvailable = upgradeMark(root, "UpgradeAvailable", topLeft({14, 92}, {36, 36}));
  card.CarUnlocked = newMark(root, "CarUnlocked", topRight({0, 0}, {76, 76}));
  if (isFullyBuiltTruck(truck))
    card.discount = discountBadge(root, "discount", topRight({4, -6}, {160, 62}));
  return card;
}

void addMegaPack(CarSelectView& view, Object& body) {
  // The component sits on the row and not on the card it controls, so hiding `discond` does not
  // hide the component's own object.
  auto& offer = body.add<DiscondForCarSellect>();
  Object& card = panel(body, "discond", sized({264, kCardsHeight}), "ui_card_special");
  offer.CSV = view;
  offer.discond = card;
  addRays(card, top({0, 84}, {250, 250}), kGold.withAlpha(0.5f));
  label(card, "title", topBand(24, 76).inset(16, 0), "MEGA PACK", kTitle.sized(36).coloured(kGold));
  image(card, "picture", top({0, 126}, {250, 170}), "shop_pack_mega");
  // Holds two truck lines and the coins: 3 * 50 + 2 * 6 = 162 of the 170 available. A third truck
  // would need a taller band.
  Object& goods = column(card, "goods", topBand(330, 170).inset(18, 0), 6);
  for (int truck : {kAlienTruck, kDragonTruck}) {
    // The truck's own picture, wide enough to be told apart from the other.
    Object& line = row(goods, "truck_row", topBand(0, 50), 4);
    image(line, "icon", sized({84, 56}), fmt::format("portrait_truck_{}_small", truck));
    label(line, "truck", stretch(88, 0, 0, 0), truckNameKey(truck), kHeading).hugsText = true;
  }
  offer.Goldcount = amount(goods, "Goldcount", topBand(0, 50), "icon_coin");
  offer.Buy = priceButton(card, "Buy", bottomBand(14, 84).inset(16, 0), "icon_shop");
  offer.Price = offer.Buy->label;
}

/// Returns the label of the count.
Label& addLockedPage(Object& page, int truck, const char* hint) {
  image(page, "picture", left({0, 0}, {300, 230}), fmt::format("portrait_truck_{}", truck));
  label(page, "hint", topRight({0, 10}, {360, 110}), hint, kBody.sized(30));
  label(page, "caption", bottomRight({0, 76}, {360, 34}), "LEVELS WON", kNote);
  // A label's parent is the pill, so the caller gets the number alone and can change it without
  // touching the flag.
  return counter(page, "count", bottomRight({80, 14}, {200, 58}), "icon_flag");
}

void addLockedWindow(CarSelectView::LockerCarWindow& locked, Object& screen) {
  Object& root = box(screen, "LockedWindow");
  root.setActive(false);
  const Window frame = window(root, {760, 450}, "LOCKED");
  // Set once and left on, since this window opens and closes by switching `root`, not by its
  // animator's flag.
  frame.animator.setFlag(kOnFlag, true);
  locked.Window = root;
  // Both pages fill the same area, so one at a time should show. They end 100 above the bottom,
  // which leaves the OK button, 84 high, a gap of 16.
  locked.CompleteNemesis = box(frame.body, "CompleteNemesis", stretch(0, 0, 0, 100));
  locked.NemesisProgress = addLockedPage(*locked.CompleteNemesis, kTournamentTruck, "COMPLETE NEMESIS TO UNLOCK");
  locked.NoEnoughtCups = box(frame.body, "NoEnoughtCups", stretch(0, 0, 0, 100));
  locked.txtLevel = addLockedPage(*locked.NoEnoughtCups, kPredatorTruck, "COMPLETE LEVEL 17");
  // A press on the tint and a press on OK run the same action. The capture refers to the window
  // object itself and not to a local variable, so it outlives this function for as long as the
  // object exists.
  frame.tint.action = button(frame.body, "btnOk", bottom({0, 0}, {260, 84}), Tone::Green, "OK").action = [&root] {
    root.setActive(false);
  };
}

void buildCarSelect(Object& scene) {
  Object& screen = canvas(scene, "Canvas");
  auto& view = screen.add<CarSelectView>();
  view.Closed = Color::hex(0xa0a6b8);
  room(screen, "shop_showroom");
  Object& body = row(screen, "body", stretch(0, kScreenBarHeight, 0, 0), 12);
  Object& cards = grid(body, "cards", sized({3 * kCard.x + 2 * kCardGap.x, kCardsHeight}), 3, kCardGap);
  // A card's position in `CarsViews` is its truck's number. `addCard` also needs the view itself,
  // for the cup clip.
  for (int truck = 0; truck < kTruckCount; ++truck)
    view.CarsViews.push_back(addCard(view, scene, cards, truck));
  addMegaPack(view, body);
  buildScreenBar(view, screen, "TRUCKS");
  addLockedWindow(view.LockedWindow, screen);
}

const Registration registration([] { registerScene(CarSelectModel::kScene, buildCarSelect); });

} // namespace
} // namespace rivet
