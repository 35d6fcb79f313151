/*
 * Builds two daily-bonus windows from one common frame of backdrop, panel, card row, buttons and
 * prize show. The first is a template for the map, where DailyBonusCanvasView draws and
 * DailyBonusCanvasModel answers the buttons. The second is a scene of its own, where
 * DailyBonusView does both. Each builder calls addFrame first, fills the card row day by day, and
 * then hands the parts to its view and connects the buttons.
 */
#include "app/layout/OpeningKit.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Catalogue.h"
#include "engine/ui/Rays.h"
#include "rewards/DailyBonus.h"
#include "rewards/DailyBonusCanvasModel.h"
#include "rewards/PrizeShow.h"
#include "rewards/daily/DailyBonusCanvasView.h"
#include "rewards/daily/DailyBonusView.h"
#include "rewards/layout/RewardKit.h"

#include <fmt/core.h>

namespace rivet {
namespace {

using namespace ui;

/// Over the map and its panels, under the shared pop-ups.
constexpr int kOrder = 600;
constexpr Vec2 kCard{196, 290};
constexpr float kSlideSeconds = 0.35f;
const Place kDayPlace = topBand(16, 40).inset(26, 0);
const Place kMarkPlace = at({0.5f, 0.5f}, {44, -20}, {72, 72});

/// What both windows are made of. It starts out unseen.
struct Frame {
  // The members are references to parts that belong to the scene's objects; the struct only
  // carries them from addFrame to the builder.
  Button& backdrop;
  ClipPlayer& fade;
  ClipPlayer& slide;
  Object& cards;
  Button& collect;
  Button& close;
  PrizeShow& prize;
};

Frame addFrame(Object& root) {
  Button& backdrop = imageButton(root, "backdrop", stretch());
  backdrop.object().add<Image>().color = kDim;
  // With both groups at alpha 0, nothing is seen until the clips are played forwards. Played
  // backwards, they end at 0 again.
  backdrop.object().add<Group>().alpha = 0;
  Clip fade;
  addFade(fade, backdrop.object(), {{0, 0}, {kSlideSeconds, 1}});

  Object& window = panel(root, "panel", centre({0, -30}, {1120, 560}));
  window.add<Group>().alpha = 0;
  Clip slide;
  // The panel is opaque after 0.16 seconds, well before it comes to rest at 0.35, so most of the
  // movement is seen.
  addFade(slide, window, {{0, 0}, {0.16f, 1}})
      .position(window, {{0, {0, -140}}, {kSlideSeconds, {0, 0}, Ease::OutBack}});

  header(window, "title", at({0.5f, 1}, {0, -6}, {620, 78}), "DAILY BONUS");
  label(window, "hint", topBand(56, 44).inset(60, 0), "DailyBonusHint", kBody.sized(26));
  Object& cards = row(window, "days", topBand(112, kCard.y), 14);
  Button& collect = button(window, "buttonCollect", bottom({0, 40}, {380, 96}), Tone::Green, "COLLECT");
  collect.key = Key::Return;
  Button& close = closeButton(window, "buttonClose");
  close.key = Key::Escape;
  // The fade's player has to sit on the backdrop itself, because DailyBonusCanvasView finds the
  // backdrop button through that player's object. Braces evaluate from left to right, so the prize
  // show is added last and lies over the rest of the window.
  return {backdrop,
          backdrop.object().add<ClipPlayer>().addClip("fade", fade),
          window.add<ClipPlayer>().addClip("slide", slide),
          cards,
          collect,
          close,
          addPrizeShow(window, "prize", {0, 30})};
}

Object& addGift(Object& card, int day) {
  // Day 3 shows "reward_gift_3", so there must be a picture for each day up to kDays.
  return image(card, "gift", centre({0, 6}, {160, 160}), fmt::format("reward_gift_{}", day)).object();
}

void addCell(Object& cards, int day, DailyBonusCanvasView::DayCell& cell) {
  Object& card = box(cards, fmt::format("day{}", day), sized(kCard));
  // The three backgrounds fill the same place, and SetState leaves one of them on. They come
  // before the gift and the texts, so that those stay in front.
  cell.currencyBgImageLocked = image(card, "currencyBgImageLocked", stretch(), "db_violet").object();
  cell.currencyBgImageCollected = image(card, "currencyBgImageCollected", stretch(), "db_yellow").object();
  // A box, so that switching one object shows or hides the green card together with its rays.
  cell.currencyBgImageActive = box(card, "currencyBgImageActive");
  image(*cell.currencyBgImageActive, "card", stretch(-6), "db_green");
  addRays(*cell.currencyBgImageActive, centre({0, 6}, {230, 230}), Color::hex(0xfff6b0));
  addGift(card, day);
  cell.chekboxText = label(card, "chekboxText", kDayPlace, verbatim(""), kHeading);
  cell.currencyAmountText = amount(card, "currencyAmountText", bottomBand(22, 46).inset(16, 0), "icon_coin");
  cell.collectedCheckbox = image(card, "collectedCheckbox", kMarkPlace, "db_checkpoint_green").object();
}

void buildWindow(Object& root) {
  root.add<Canvas>(kOrder);
  const Frame frame = addFrame(root);
  auto& view = root.add<DailyBonusCanvasView>();
  view.currencyAmountColorAvailable = kGold;
  view.currencyAmountColorCollected = Color::hex(0xffe9b8);
  // getDay returns a reference to the view's own cell, so addCell fills the view in place.
  for (int day = 1; day <= DailyBonus::kDays; ++day)
    addCell(frame.cards, day, view.getDay(day));
  view.buttonCollect = frame.collect;
  // The button's caption and the timer label are two objects on one button, and SetBtnCollectState
  // shows one or the other.
  view.collectButtonCollectText = frame.collect.label->object();
  view.collectButtonTimer =
      label(frame.collect.object(), "collectButtonTimer", stretch(20, 10, 20, 18), verbatim(""), kTitle);
  view.buttonClose = frame.close;
  view.animationMove = frame.slide;
  view.animationAlfa = frame.fade;
  view.prize = frame.prize;

  auto& model = root.add<DailyBonusCanvasModel>();
  model.canvas = root;
  model.view = view;
  frame.collect.action = [&model] { model.Collect(); };
  // The close button and the backdrop get the same action, so a tap beside the panel closes it
  // too.
  frame.close.action = frame.backdrop.action = [&model] { model.Close(); };
}

void addVariantCard(Object& cards, int day, DailyBonusView& view) {
  // showDays changes the sprite of the card's own image, so the card has to be an image and not a
  // plain box.
  Object& card = image(cards, fmt::format("day{}", day), sized(kCard), "db_violet").object();
  addGift(card, day);
  // showDays looks up "checkPoint", "checkLabel" and "label" by name and uses the result without a
  // check, so these names must stay the same in both places.
  image(card, "checkPoint", kMarkPlace, "db_checkpoint_violet");
  image(card, "plate", bottom({0, 20}, {150, 52}), "ui_keycap");
  image(card, "coin", bottomLeft({8, 22}, {50, 50}), "icon_coin");
  // The position in the three lists stands for the day, so the cards have to be added in the order
  // of the days.
  view.buttons.push_back(card);
  view.days.push_back(label(card, "checkLabel", kDayPlace, verbatim(""), kHeading));
  view.labels.push_back(label(card, "label", bottom({14, 30}, {104, 38}), verbatim(""), kDarkText.sized(32)));
}

void buildVariantScene(Object& scene) {
  const SideScreen screen = addSideScreen(scene, "dailyBonusScreen", "DAILY BONUS");
  addRays(screen.body, centre({0, 60}, {620, 620}), kAmber.withAlpha(0.5f));
  keepPulsing(image(screen.body, "gift", centre({0, 70}, {240, 240}), "reward_gift_5").object());
  // The button needs no view, as the static Show finds the one in the scene when it is pressed.
  button(screen.body, "btnShow", centre({0, -140}, {400, 96}), Tone::Green, "DAILY BONUS").action =
      DailyBonusView::Show;

  Object& root = box(screen.root, "DailyBonusView");
  const Frame frame = addFrame(root);
  auto& view = root.add<DailyBonusView>();
  // Replaces the nearly black default for the captions of the violet cards.
  view.dayViolet = kWhite;
  for (int day = 1; day <= DailyBonus::kDays; ++day)
    addVariantCard(frame.cards, day, view);
  view.collectButton = frame.collect;
  // The slide goes here because PlayDailyBonusAnim asks this player whether a movement is still
  // under way.
  view.DailyBonusAnim = frame.slide;
  view.TransperentAnim = frame.fade;
  // The same object that carries the fade; it is switched on before an opening and off some time
  // after a closing.
  view.black = frame.backdrop.object();
  view.prize = frame.prize;
  frame.collect.action = [&view] { view.CollectDB(); };
  frame.close.action = frame.backdrop.action = [&view] { view.CloseDB(); };
}

const Registration registration([] {
  // The window is registered as a template, to be put into another scene, and the variant as a
  // scene.
  registerTemplate(DailyBonusCanvasModel::kTemplate, buildWindow);
  registerScene("DailyBonus", buildVariantScene);
});

} // namespace
} // namespace rivet
