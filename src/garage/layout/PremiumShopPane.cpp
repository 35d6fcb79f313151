/*
 * Builds two templates in code: the premium shop pane and a fuel recharge cell. Each builder puts
 * a component on the root, creates the widgets below it and stores them in the component's fields
 * for it to drive. The shop's scroll list holds one line of three cells. Several widgets in a cell
 * share one spot, and some start hidden, so what a cell shows is settled later through those
 * fields.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Catalogue.h"
#include "garage/layout/GarageKit.h"
#include "garage/shop/PremiumShopController.h"
#include "garage/shop/PremiumShopItem.h"
#include "map/layout/MapKit.h"
#include "map/widgets/ItemRestorFuel.h"

namespace rivet {
namespace {

using namespace ui;

// Taken from the controller, so the line built here and the controller's own figure can't drift
// apart.
constexpr float kRowHeight = PremiumShopController::kRowHeight;

// A cell has its picture on the left and its words on the right, whatever its width.
constexpr Place kPictureSide{{0, 0}, {0.5f, 1}, {12, 12}, {-6, -12}};
// The words start right at the middle of the card, while the picture stops 6 short of it, which
// keeps a gap between them at different widths.
constexpr Place kWordsSide{{0.5f, 0}, {1, 1}, {0, 16}, {-14, -16}};

// Shared by the shop cells and the recharge cell. The glow goes in first, so it lies behind the
// picture that the caller adds on the same side.
Object& cellCard(Object& parent, std::string name) {
  Object& card = image(parent, std::move(name), stretch(4), "ui_card").object();
  image(card, "glow", kPictureSide, "ui_glow", kGold.withAlpha(0.35f));
  return card;
}

// The bubble covers the picture side and starts closed. Call this after the rest of the card is
// built, because the last step relies on the number of children.
void addInfo(PremiumShopItem& cell, Object& card) {
  Object& bubble = image(card, "_objInfo", {{0, 0}, {0.52f, 1}, {12, 12}, {-8, -12}}, "ui_bubble").object();
  bubble.setActive(false);
  cell._objInfo = bubble;
  Object& lines = column(bubble, "lines", stretch(18), 2);
  cell._txtInfoCar = label(lines, "_txtInfoCar", topBand(0, 40), {}, kDarkText.sized(28));
  cell._txtInfoCar2 = label(lines, "_txtInfoCar2", topBand(0, 40), {}, kDarkText.sized(28));
  Object& extra = row(lines, "extra", topBand(0, 44), 4);
  // The order matters to whoever indexes `_listIcons`: entry 0 is the coin and entry 1 the fuel.
  // Both stand beside the same currency label.
  for (const char* icon : {"icon_coin", "icon_fuel"})
    cell._listIcons.emplace_back(image(extra, icon, sized({40, 40}), icon).object());
  cell._txtInfoCurrency = label(extra, "_txtInfoCurrency", stretch(44, 0, 0, 0), {}, kDarkText.sized(28));
  cell._txtInfoCurrency->hugsText = true;
  cell._btnShowInfo = iconButton(card, "_btnShowInfo", topLeft({10, 10}, {56, 58}), Tone::Blue, "icon_info");
  // The bubble was created before the info button, so it is moved to the end of the card's
  // children and lies over that button when open.
  bubble.setSiblingIndex(card.children().size());
}

// The component sits on the outer box and the visible card is its child `_item`. Hiding the card
// therefore leaves the cell and its slot in the row.
PremiumShopItem& addCell(Object& line, std::string name) {
  auto& cell = box(line, std::move(name)).add<PremiumShopItem>();
  Object& card = cellCard(cell.object(), "_item");
  cell._item = card;
  cell._imgBigIco = image(card, "_imgBigIco", kPictureSide, {});

  Object& words = box(card, "words", kWordsSide);
  Object& title = row(words, "title", topBand(22, 56), 4);
  cell._imgSmallIco = image(title, "_imgSmallIco", sized({38, 38}), {});
  cell._txtCount = label(title, "_txtCount", stretch(42, 0, 0, 0), {}, kHeading.sized(32));
  // Takes the same place as the count. It starts hidden, so a cell shows a number until it is told
  // otherwise.
  cell._txtCountUnlim = label(title, "_txtCountUnlim", stretch(42, 0, 0, 0), "UNLIMITED", kHeading.sized(22));
  cell._txtCount->hugsText = cell._txtCountUnlim->hugsText = true;

  // Two buy buttons, the video button and the video timer all share this foot.
  const Place foot = bottomBand(4, 74);
  cell._btnBuy = priceButton(words, "_btnBuy", foot, {});
  // The price is the button's own label, so writing to `_txtPrice` changes the button's caption.
  cell._txtPrice = cell._btnBuy->label;
  cell._txtPriceCode = currencyCode(*cell._btnBuy, "_txtPriceCode");
  cell._btnBuyForCoin = priceButton(words, "_btnBuyForCoin", foot);
  cell._txtPriceCoin = cell._btnBuyForCoin->label;
  cell._btnWatchVideo = button(words, "_btnWatchVideo", foot, Tone::Green, "FREE", "icon_video");
  cell._txtTimerVideo = label(words, "_txtTimerVideo", foot, {}, kHeading.coloured(kGold));
  for (Object* hidden :
       {&cell._txtCountUnlim->object(), &cell._btnBuyForCoin->object(), &cell._txtTimerVideo->object()})
    hidden->setActive(false);
  addInfo(cell, card);
  return cell;
}

// Passed to `addChild` as a builder, so `root` is the new line itself and gets its place, layout
// and component here.
void buildLine(Object& root) {
  root.add<Box>(topBand(0, kRowHeight));
  root.add<Layout>(Layout::Kind::Row, Vec2{});
  auto& line = root.add<PremiumShopItemLine>();
  line.Item1 = addCell(root, "Item1");
  line.Item2 = addCell(root, "Item2");
  line.Item3 = addCell(root, "Item3");
}

void buildShop(Object& root) {
  auto& shop = root.add<PremiumShopController>();
  shop._icoCoin = "icon_coin";
  shop._icoFuel = "icon_fuel";
  room(root, "shop_showroom");
  // Lowered by half the top bar's height, which centres the panel in the space left under the bar.
  Object& frame = panel(root, "panel", centre({0, -kTopBarHeight / 2}, {1240, 604}));
  shop._animGlobalAnimator = slideIn(root, frame);

  Object& tabs = row(frame, "tabs", topBand(30, 80), 10);
  shop._btnCoinCategory = tab(tabs, "_btnCoinCategory", sized({380, 80}), "COINS", "icon_coin");
  shop._btnFuelCategory = tab(tabs, "_btnFuelCategory", sized({380, 80}), "FUEL", "icon_fuel");
  shop._btnSpecialCategory = tab(tabs, "_btnSpecialCategory", sized({380, 80}), "SPECIAL OFFERS", "icon_sale");
  // These animators are looked up, not added, so `tab` has to put one on each button.
  shop._animCoinCategoryAnimator = shop._btnCoinCategory->object().get<Animator>();
  shop._animFuelCategoryAnimator = shop._btnFuelCategory->object().get<Animator>();
  shop._animSpecialCategoryAnimator = shop._btnSpecialCategory->object().get<Animator>();

  // Two lines fit exactly: the well is 2 * kRowHeight + 20 high and the list inside it gives up 10
  // at the top and 10 at the bottom.
  Object& well = panel(frame, "well", topBand(110, 2 * kRowHeight + 20).inset(30, 0), "ui_panel_inset");
  shop._scrScrollRect = scrollList(well, "_scrScrollRect", stretch(10), Axis::Vertical, 0);
  Object& rows = *shop._scrScrollRect->content;
  // Padding inside the content would push the lines out of that exact fit.
  rows.get<Layout>()->padding = {};
  shop._itemLine = rows.addChild("_itemLine", buildLine).get<PremiumShopItemLine>();
}

// "FULL TANK" takes the same side of the card as the caption and timer, so the two are meant as
// alternatives.
void buildRecharge(Object& root) {
  auto& cell = root.add<ItemRestorFuel>();
  Object& card = cellCard(root, "card");
  cell._imgFill = jerrycan(card, kPictureSide.inset(20, 20));
  Object& words = column(card, "words", kWordsSide, 4);
  label(words, "caption", topBand(0, 72), "NEXT FUEL IN", kHeading.sized(24));
  cell._txtTimer = label(words, "_txtTimer", topBand(0, 50), {}, kNumber.sized(38).coloured(kGold));
  cell._txtFull = label(card, "_txtFull", kWordsSide, "FULL TANK", kHeading.sized(24));
}

// The builders have internal linkage, so other code reaches them by these template names.
const Registration registration([] {
  registerTemplate("pane_premiumShop", buildShop);
  registerTemplate("shopItm_fuelRecharge", buildRecharge);
});

} // namespace
} // namespace rivet
