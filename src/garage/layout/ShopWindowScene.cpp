/*
 * Builds the window that sells coins and fuel, as a scene that other screens can host.
 * `buildWindow` adds the view and its main panel, and the helpers fill in the side tabs, two rows
 * of cards, the footer and the notice about videos. Offers are stored in the view by position. The
 * main panel ends up switched off, so the window stays closed until a host opens it; when this
 * scene is the main one, `OwnHost` does that.
 */
#include "app/layout/OpeningKit.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Catalogue.h"
#include "engine/core/Scenes.h"
#include "garage/layout/GarageKit.h"
#include "garage/shop/ShopWindowHost.h"
#include "garage/shop/ShopWindowView.h"

namespace rivet {
namespace {

using namespace ui;

/// In front of every screen that hosts it, the map's windows layer included.
constexpr int kCanvasOrder = 300;
constexpr Vec2 kWindow{1020, 560};
// Five such cards with gaps of 6 take 5 * 184 + 4 * 6 = 944 of the window's 1020.
constexpr Vec2 kOffer{184, 340};
const Place kFoot = bottomBand(12, 72).inset(10, 0);
const Place kPicture = top({0, 88}, {176, 150});

// Opens the window in `onStart` and not during the build, when the tree would still be incomplete.
class OwnHost final : public Component {
  void onStart() override { object().add<ShopWindowHost>().open(true); }
};

/// The whole card is the button, and its label is the price. The controller tells them apart by their names.
Button& addCard(Object& content, std::string name) {
  Button& card = imageButton(content, std::move(name), sized(kOffer));
  card.sinks = true;
  image(card.object(), "backdrop", stretch(), "ui_card");
  return card;
}

// Names count from 1, so position 0 becomes "1". They repeat in the coin and fuel rows, so a name
// identifies an offer only together with its row.
Button& addOffer(Object& content, std::size_t position, const char* picture) {
  Button& card = addCard(content, std::to_string(position + 1));
  image(card.object(), "picture", kPicture, picture);
  return card;
}

Label& addAmount(Button& card, const char* icon) {
  return amount(card.object(), "amount", topBand(22, 48).inset(10, 0), icon, kNumber.sized(32));
}

// Coin offers and unlimited fuel pass no icon, while the fuel priced in coins passes a coin. The
// text starts blank and is filled through `card.label`.
void addPrice(Button& card, std::string icon = {}) {
  card.label = plate(card.object(), "price", kFoot, "ui_button_amber", verbatim(""), std::move(icon)).label;
}

// The "FREE" plate and the timer occupy the same foot, so the view needs both handles to swap one
// for the other. `card.label` is left alone here.
void addVideoFoot(Button& card, Handle<Object>& caption, Handle<Label>& timer) {
  caption = plate(card.object(), "free", kFoot, "ui_button_green", "FREE", "icon_video").root;
  timer = label(card.object(), "timer", kFoot, {}, kNumber.coloured(kGold));
}

// `kPictures` is indexed by position, so it needs at least `kOffers` entries.
void addCoinOffers(ShopWindowView& view, Object& content) {
  constexpr const char* kPictures[] = {"shop_coins_video", "shop_coins_1", "shop_coins_2", "shop_coins_3",
                                       "shop_coins_4"};
  constexpr std::size_t kFirstBargain = 2;
  for (std::size_t position = 0; position < ShopWindowView::kOffers; ++position) {
    Button& card = addOffer(content, position, kPictures[position]);
    view._buyCoinsBtns[position] = card;
    view._currencyPacksAmount[position] = addAmount(card, "icon_coin");
    if (position == ShopWindowView::kCoinVideo)
      addVideoFoot(card, view.CoinsVideoTextObj, view.CoinsVideoTimerObj);
    else
      addPrice(card);
    // Positions from 2 on carry a benefit sticker. `_currencyPacksBenefits` is not filled for 0
    // and 1, so code that walks it has to skip those.
    if (position >= kFirstBargain) {
      Object& sticker = image(card.object(), "sticker", bottomRight({2, 78}, {80, 80}), "ui_burst").object();
      sticker.setLocalAngle(10);
      view._currencyPacksBenefits[position] = label(sticker, "benefit", stretch(8), {}, kBody.sized(19));
    }
  }
}

// This card is a countdown and not an offer, so it has a name instead of a number and stays out of
// `_buyFuelBtns`. Being added first, it stands at the head of the fuel row.
void addRefill(ShopWindowView& view, Object& content) {
  Button& card = addCard(content, "_fuelTimerBtn");
  card.sinks = false;
  label(card.object(), "caption", topBand(16, 60).inset(12, 0), "NEXT FUEL IN", kHeading.sized(22));
  view._jerrycanFill = jerrycan(card.object(), kPicture.inset(10, 10));
  card.label = label(card.object(), "timer", kFoot, {}, kNumber.coloured(kGold));
  view._fuelTimerBtn = card;
}

void addFuelOffers(ShopWindowView& view, Object& content) {
  constexpr const char* kPictures[] = {"shop_fuel_1", "shop_fuel_video", "shop_fuel_3", "shop_fuel_4",
                                       "shop_fuel_unlimited"};
  addRefill(view, content);
  for (std::size_t position = 0; position < ShopWindowView::kOffers; ++position) {
    Button& card = addOffer(content, position, kPictures[position]);
    view._buyFuelBtns[position] = card;
    // Unlimited fuel has a word where the others have an amount, so its entry in `_fuelValues`
    // stays unset. The `continue` also keeps it from getting a second price plate.
    if (position == ShopWindowView::kUnlimitedFuel) {
      label(card.object(), "amount", topBand(22, 48).inset(12, 0), "UNLIMITED", kHeading.sized(26));
      addPrice(card);
      continue;
    }
    view._fuelValues[position] = addAmount(card, "icon_fuel");
    if (position == ShopWindowView::kFuelVideo)
      addVideoFoot(card, view.FuelVideoTextObj, view.FuelVideoTimerObj);
    else
      addPrice(card, "icon_coin");
  }
}

/// It sticks out from behind the window's right edge.
Button& addSideTab(Object& parent, std::string name, float height, const char* icon, Handle<ClipPlayer>& beckoning) {
  Button& side = imageButton(parent, std::move(name), centre({0, height}, {150, 110}), "ui_button_disabled");
  // Only the picture pulses, so the clickable area keeps its size. The scale goes from 1 to 1.15
  // and back to 1 within a second, and equal ends let the loop repeat without a jump.
  Object& picture = image(side.object(), "icon", right({12, 4}, {64, 64}), icon).object();
  beckoning =
      picture.add<ClipPlayer>().addClip("beckon", Clip().scale(picture, {{0, 1}, {0.5f, 1.15f}, {1, 1}}).looping());
  return side;
}

void addSideTabs(ShopWindowView& view, Object& parent) {
  view._showGetCoinsBtn = addSideTab(parent, "_showGetCoinsBtn", 110, "icon_coin", view._tweenIcons[0]);
  view._showGetFuelBtn = addSideTab(parent, "_showGetFuelBtn", -10, "icon_fuel", view._tweenIcons[1]);
  // The tabs are built at x = 0, and these are the places for the view to move them to: 1020 / 2 +
  // 42 = 552 at rest and 522 when pressed. A tab is 150 wide and the window ends at 510, so 117 of
  // it sticks out at rest and 87 when pressed.
  view._coinsBtnPosX = view._fuelBtnPosX = kWindow.x / 2 + 42;
  view._pressCoinsBtnPosX = view._pressFuelBtnPosX = kWindow.x / 2 + 12;
  view.Pressed = Color::hex(0xa8ff50);
  view.Original = Color::hex(0x78c8ff);
}

void addFooter(ShopWindowView& view, Object& frame) {
  view._coinsText = counter(frame, "_coinsText", bottomLeft({56, 52}, {220, 54}), "icon_coin");
  view._fuelText = counter(frame, "_fuelText", bottomLeft({306, 52}, {160, 54}), "icon_fuel");
  view._showCoinsFuelNewButton =
      imageButton(frame, "_showCoinsFuelNewButton", bottomRight({40, 38}, {280, 80}), "ui_button_blue");
  // Both plates fill the whole button, so the view shows the one that names where the button
  // leads.
  Object& art = box(view._showCoinsFuelNewButton->object(), "Art");
  view.goCoins = plate(art, "coins", stretch(), "ui_button_blue", "COINS", "icon_coin").root;
  view.goFuel = plate(art, "fuel", stretch(), "ui_button_blue", "FUEL", "icon_fuel").root;
}

// Hangs under the main panel, so it disappears when the window closes. Its own tint dims the shop
// behind it, which is why it is added after the window.
void addNoVideo(ShopWindowView& view, Object& parent) {
  Object& notice = box(parent, "_videoWindow");
  notice.setActive(false);
  tint(notice);
  Object& frame = panel(notice, "panel", sized({640, 460}));
  image(frame, "picture", top({0, 30}, {290, 200}), "picture_no_video");
  label(frame, "message", topBand(232, 92).inset(44, 0), "NoVideoHint");
  view._closeVideoWindowBtn = button(frame, "_closeVideoWindowBtn", bottom({0, 36}, {240, 84}), Tone::Green, "OK");
  view._videoWindow = notice;
}

void buildWindow(Object& scene) {
  Object& screen = canvas(scene, "ShopWindow", kCanvasOrder);
  auto& view = screen.add<ShopWindowView>();
  view.FuelInActiveBtnColor = Color::hex(0x707684);
  Object& main = box(screen, "_mainPanel");
  view._mainPanel = main;
  tint(main);

  // Everything that should slide in goes under this box. The tint stays outside it and keeps
  // covering the screen during the movement.
  Object& moving = box(main, "window", centre({-20, -16}, kWindow));
  Clip opening;
  // The fade covers the whole main panel, tint included, and ends after 0.16 seconds, while the
  // window rises by 140 over 0.3 seconds and overshoots slightly before it settles.
  addFade(opening, main, {{0, 0}, {0.16f, 1}}).position(moving, {{0, {0, -140}}, {0.3f, {0, 0}, Ease::OutBack}});
  view.opening = moving.add<ClipPlayer>().addClip("open", opening);
  // Must come before the panel, which then hides the inner ends of the tabs.
  addSideTabs(view, moving);

  Object& frame = panel(moving, "panel", stretch());
  header(frame, "title", at({0.5f, 1}, {0, -6}, {520, 78}), "SHOP");
  view._closeBtn = closeButton(frame, "_closeBtn");
  // Both rows have the same place, so the view shows one at a time.
  view._getCoinsContent = row(frame, "_getCoinsContent", topBand(72, kOffer.y), 6);
  view._getFuelContent = row(frame, "_getFuelContent", topBand(72, kOffer.y), 6);
  addCoinOffers(view, *view._getCoinsContent);
  addFuelOffers(view, *view._getFuelContent);
  addFooter(view, frame);
  addNoVideo(view, main);
  // Done last, once the content is complete, and undone by opening the window.
  main.setActive(false);

  // Opened by name, with no screen to host it, it shows itself.
  if (&scene == &scenes().main()) {
    // The backdrop gets a canvas without the window's high order, so it stays behind the window.
    backdrop(canvas(scene, "Backdrop"));
    screen.add<OwnHost>();
  }
}

const Registration registration([] { registerScene(ShopWindowHost::kScene, buildWindow); });

} // namespace
} // namespace rivet
