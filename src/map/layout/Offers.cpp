/*
 * Builds the offers that sell something: the pop-up for a locked location, the limited offer with
 * its corner in the bottom bar and its full window, and the two windows offered after a defeat.
 * Each group has one component that keeps handles to the windows, buttons and labels made here.
 * Prices and most amounts start empty, and the buy buttons get no action in these builders, so the
 * handles are the only link between the layout and the component.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Catalogue.h"
#include "garage/layout/GarageKit.h"
#include "map/MapPanel.h"
#include "map/MapUIView.h"
#include "map/layout/MapKit.h"
#include "map/layout/MapParts.h"
#include "map/offers/ForDragonLimited.h"
#include "map/offers/LimitOfferForMAp.h"
#include "map/offers/NewBuyLevels.h"
#include "map/widgets/OffObjAfterAnim.h"

namespace rivet {
namespace {

using namespace ui;

// cardFoot ends at 16 + 84 = 100 above the card's bottom. The notes and contents that start at 104
// depend on this, so a taller button needs them moved.
constexpr float kBuyHeight = 84;

// Makes a button with empty text and names its label `priceName`. Callers store both the button
// and `label`, so the price can be set apart from the button.
Button& buyButton(Object& parent, std::string name, std::string priceName, Place place) {
  Button& buy = button(parent, std::move(name), place, Tone::Amber, verbatim({}));
  buy.label->object().name = std::move(priceName);
  return buy;
}

Place cardFoot() { return bottomBand(16, kBuyHeight).inset(18, 0); }

// The label must keep the name "heading", because buildBuyLevels looks it up by that name. It ends
// at 14 + 44 = 58, just above the pictures at 62.
Object& addCard(Object& cards, std::string name, Vec2 size, const Words& heading, const char* sprite = "ui_card") {
  Object& card = panel(cards, std::move(name), sized(size), sprite);
  label(card, "heading", topBand(14, 44).inset(18, 0), heading, kHeading);
  return card;
}

// Puts two cards side by side, one for a single location and one for all of them. Two widths of
// 420 and the gap of 24 take 864 of the window's 936.
void buildBuyLevels(Object& root) {
  constexpr Vec2 kCard{420, 450};
  const Place picture = top({0, 62}, {384, 216});
  // In a card 450 high this runs from 282 to 346, between the picture, which ends at 278, and the
  // buy button, which starts at 350.
  const Place note = bottomBand(104, 64).inset(18, 0);
  const auto [frame, close] = popUp(root, {936, 546}, "LEVEL LOCKED", "_btnClose");
  root.add<MapPanel>(frame.animator);
  auto& pane = root.add<NewBuyLevels>();
  pane._animGlobal = frame.animator;
  pane._btnClose = close;
  Object& cards = row(frame.body, "cards", stretch(), 24);

  // The heading stays empty here and is kept as `locationName`, since the location differs from
  // one opening to the next.
  Object& one = addCard(cards, "location", kCard, {});
  pane.locationName = one.child("heading")->get<Label>();
  pane.locationPictures = addLocationPictures(one, "pictures", picture);
  label(one, "note", note, "BuyLocationHint", kBody.sized(24));
  pane._btnByuLocation = buyButton(one, "_btnByuLocation", "_txtPriceLocation", cardFoot());
  pane._txtPriceLocation = pane._btnByuLocation->label;
  pane._txtCodeLocation = currencyCode(*pane._btnByuLocation, "_txtCodeLocation");

  Object& all = addCard(cards, "all", kCard, "ALL LOCATIONS", "ui_card_special");
  showcase(all, picture, "shop_unlock_levels");
  label(all, "note", note, "BuyAllHint", kBody.sized(24));
  pane._btnByuAllLocation = buyButton(all, "_btnByuAllLocation", "_txtPriceAll", cardFoot());
  pane._txtPriceAll = pane._btnByuAllLocation->label;
  pane._txtCodeAll = currencyCode(*pane._btnByuAllLocation, "_txtCodeAll");
}

// Fills the corner of the bottom bar: one large button that covers it, with pictures and a strip
// of amounts on top, and a smaller buy button.
void addOfferCorner(Object& bottomBar, LimitOfferForMAp& offer) {
  Object& corner = box(bottomBar, "limitedOffer", bottomRight({14, 10}, {330, 124}));
  offer.Global = corner;
  offer.btn1Imges = imageButton(corner, "btn1Imges", stretch(), "ui_card_special");
  Object& card = offer.btn1Imges->object();
  offer.btn1Imges->sinks = false;
  // Only the first entry spells out std::pair. It fixes the list's element type; bare braces alone
  // would not compile.
  for (const auto& [name, sprite] :
       {std::pair{"pack", "shop_pack_mega"}, {"gold", "shop_coins_4"}, {"fuel", "shop_fuel_unlimited"}}) {
    Object& picture = image(card, name, left({6, 14}, {164, 128}), sprite).object();
    pulse(picture, 1.06f, 1.8f);
    // All three pictures share one place. They are pushed as pack, gold, fuel, the order in which
    // addOfferWindow fills `gos`; change both together.
    offer.gosImages.push_back(picture);
  }
  Object& strip = row(card, "strip", topRight({10, 10}, {150, 38}), 4);
  offer.icocoin = image(strip, "icocoin", sized({36, 36}), "icon_coin").object();
  offer.textcoin = label(strip, "textcoin", sized({108, 36}), {}, kNumber.sized(28).coloured(kGold));
  offer.textcoin->hugsText = true;
  offer.icofuel = image(strip, "icofuel", sized({38, 38}), "icon_fuel").object();
  offer.icofuelinf = image(strip, "icofuelinf", sized({38, 38}), "icon_infinity").object();
  // A child of the corner and not of the large button, so the two remain separate buttons.
  offer.btn1BuyImges = buyButton(corner, "btn1BuyImges", "priceGlobal", bottomRight({10, 10}, {144, 64}));
  offer.priceGlobal = offer.btn1BuyImges->label;
}

// Builds the full window with its three cards and leaves it hidden. It adds a closing state to the
// pop-up's animator and gives the same animator and root to the OffObjAfterAnim component.
void addOfferWindow(Object& overlay, LimitOfferForMAp& offer) {
  constexpr Vec2 kCard{340, 460};
  Object& root = box(overlay, "fullWindow");
  const auto [frame, close] = popUp(root, {1132, 556}, "LIMITED OFFER", "close");
  // Within 0.2 s the panel sinks by 140 while the Group on the root fades everything under it.
  // That Group must already exist when popUp returns, as it is dereferenced here.
  frame.animator.addState(LimitOfferForMAp::kClosingState,
                          Clip()
                              .position(frame.panel, {{0, {0, 0}}, {0.2f, {0, -140}, Ease::In}})
                              .track(*root.get<Group>(), Curve<float>{{0, 1}, {0.2f, 0}},
                                     [](Group& group, float alpha) { group.alpha = alpha; }));
  offer.OOAA = root.add<OffObjAfterAnim>();
  offer.OOAA->anim = frame.animator;
  offer.OOAA->G_O = offer.fullWindow = root;
  offer.close = close;
  root.setActive(false);

  Object& cards = row(frame.body, "cards", stretch(), 20);
  // Makes a card, stores it in `gos` and returns the object behind the stored handle. The
  // reference is to the object and not to the vector's element, so it stays valid when the next
  // card makes the vector grow.
  const auto add = [&](const char* name, const char* heading, const char* picture, const char* note) -> Object& {
    Object& card = addCard(cards, name, kCard, heading, "ui_card_special");
    showcase(card, topBand(62, 190).inset(18, 0), picture);
    label(card, "note", topBand(256, 54).inset(18, 0), note, kBody.sized(22));
    return *offer.gos.emplace_back(card);
  };
  // In a card 460 high this runs from 312 to 356: the note above ends at 310 and the buy button
  // below starts at 360.
  const Place contents = bottomBand(104, 44).inset(18, 0);
  Object& pack = add("packCard", "MEGA PACK", "shop_pack_mega", "MegaOfferHint");
  Object& gold = add("goldCard", "GOLD RUSH", "shop_coins_4", "GoldOfferHint");
  Object& fuel = add("fuelCard", "ENDLESS TANK", "shop_fuel_unlimited", "FuelOfferHint");
  offer.coins1 = amount(pack, "coins1", contents, "icon_coin", kNumber.coloured(kGold));
  offer.coins2 = amount(gold, "coins2", contents, "icon_coin", kNumber.coloured(kGold));
  // The sign is fixed, so no handle to this label is kept, unlike the two coin amounts.
  amount(fuel, "unlimited", contents, "icon_fuel", kNumber.sized(42).coloured(kGold)).setText("∞");
  offer.btn1 = buyButton(pack, "btn1", "price1", cardFoot());
  offer.btn2 = buyButton(gold, "btn2", "price2", cardFoot());
  offer.btn3 = buyButton(fuel, "btn3", "price3", cardFoot());
  offer.price1 = offer.btn1->label;
  offer.price2 = offer.btn2->label;
  offer.price3 = offer.btn3->label;
}

/// It is open whenever its object is active.
PopUp addDefeatWindow(Object& root, const char* title, const char* picture, const char* message,
                      std::string closeName) {
  const PopUp offer = popUp(root, {720, 600}, title, std::move(closeName));
  // With the flag already set, switching `root` on is enough to show the window.
  offer.window.animator.setFlag(kOnFlag, true);
  root.add<MapPanel>(offer.window.animator);
  root.setActive(false);
  showcase(offer.window.body, topBand(0, 300), picture, kAmber);
  label(offer.window.body, "message", stretch(8, 308, 8, 96), message);
  return offer;
}

const Registration registration([] { registerTemplate("pane_buy_levels", buildBuyLevels); });

} // namespace

// The corner and the window hang under different parents but write to one component on `root`,
// which ties them together.
void buildLimitedOffer(Object& root, Object& bottomBar, Object& overlay) {
  auto& offer = root.add<LimitOfferForMAp>();
  addOfferCorner(bottomBar, offer);
  addOfferWindow(overlay, offer);
}

// Gives each of the two windows a box of its own, so that one can be shown without the other.
// addDefeatWindow switches only those boxes off; the component sits on the object above them.
void buildDefeatOffer(Object& overlay, MapUIView& frame) {
  const Place foot = bottom({}, {340, 88});
  Object& root = box(overlay, "defeatOffer");
  auto& offer = root.add<ForDragonLimited>();
  offer._mapUI = frame;

  offer.GO = box(root, "GO");
  const PopUp dragon = addDefeatWindow(*offer.GO, "NEED MORE BITE?", "portrait_truck_3", "DragonOfferHint", "close");
  offer.anim = dragon.window.animator;
  offer.close = dragon.close;
  offer.buy = buyButton(dragon.window.body, "buy", "price", foot);
  offer.price = offer.buy->label;
  offer.priceCode = currencyCode(*offer.buy, "priceCode");

  offer.GOCoin = box(root, "GOCoin");
  const PopUp coins = addDefeatWindow(*offer.GOCoin, "NEED A TUNE-UP?", "shop_coins_4", "CoinOfferHint", "closeCoin");
  offer.animCoin = coins.window.animator;
  offer.closeCoin = coins.close;
  // Spans 250 to 306 from the top, across the lower edge of the 300 high picture and just clear of
  // the message at 308.
  offer.coinAmount = counter(coins.window.body, "coinAmount", top({0, 250}, {220, 56}), "icon_coin");
  offer.buyCoin = buyButton(coins.window.body, "buyCoin", "priceCoin", foot);
  offer.priceCoin = offer.buyCoin->label;
  offer.priceCoinCode = currencyCode(*offer.buyCoin, "priceCoinCode");
}

} // namespace rivet
