/*
 * Builds the bar along the top, for the map and for a race. It has two halves that replace each
 * other, cups and stars for the map, back button and caption for the panels, while the coin and
 * fuel counters belong to the bar itself and stay through the swap. The widgets and animators are
 * stored in the MapUIView. The coin and fuel counters can also be built on their own, at the same
 * places.
 */
#include "app/GameEnergyLogic.h"
#include "engine/animation/Animator.h"
#include "engine/core/Catalogue.h"
#include "map/MapUIView.h"
#include "map/layout/MapKit.h"
#include "map/layout/MapParts.h"

namespace rivet {
namespace {

using namespace ui;

constexpr float kCounterHeight = 50;
// The time for a whole swap; each half of the bar gets half of it.
constexpr float kSwapSeconds = 0.15f;
const Place kCoinsPlace = topRight({28, 13}, {224, kCounterHeight});
const Place kFuelPlace = topRight({290, 13}, {170, kCounterHeight});

void setAlpha(Group& group, float alpha) { group.alpha = alpha; }

// Makes the counter's icon beat every 0.2 s while kOnFlag is set. The icon is found by name beside
// the label, so both must share a parent. The "still" state holds scale 1, which brings the icon
// back to size if the flag clears in the middle of a beat.
Animator& addCountingPulse(Label& counter) {
  Object& icon = *counter.object().parent()->child("icon");
  return icon.add<Animator>()
      .addState("still", Clip().scale(icon, {{0, 1}}))
      .addState("counting", Clip().scale(icon, {{0, 1}, {0.08f, 1.3f}, {0.2f, 1}}).looping())
      .addTransition("still", "counting", {.flagSet = kOnFlag})
      .addTransition("counting", "still", {.flagClear = kOnFlag});
}

Animator& addFuelDrop(Object& pill) {
  Label& spent = amount(pill, "spent", centre({0, -20}, {130, 52}), "icon_fuel", kNumber.sized(40).coloured(kRed));
  // Read once, while building, and shown as a loss: a value of 5 appears as -5.
  spent.setNumber(-GameEnergyLogic::instance().GetEachStart());
  // The label's parent is what moves and fades, so the icon goes with the number.
  Object& drop = *spent.object().parent();
  Group& fade = drop.add<Group>();
  // Keeps the drop invisible until the one-shot plays. That shows it within 0.1 s, holds it until
  // 0.65 s and fades it out by 0.9 s, while it sinks by 90.
  fade.alpha = 0;
  return drop.add<Animator>().addOneShot(
      "is_SHOW", Clip()
                     .position(drop, {{0, {0, 0}}, {0.9f, {0, -90}, Ease::Out}})
                     .track(fade, Curve<float>{{0, 0}, {0.1f, 1}, {0.65f, 1}, {0.9f, 0}}, setAlpha));
}

void addBalances(Object& bar, MapUIView& frame) {
  Label& coins = buildCoinCounter(bar, "_txtCoins");
  frame._txtCoins = coins;
  frame._obj2DCoin = coins.object().parent();
  frame._btnPremiumShopC = buildPlusButton(coins, "_btnPremiumShopC");
  frame._animCoins = addCountingPulse(coins);

  Label& fuel = buildFuelCounter(bar, "_txtFuel");
  Object& pill = *fuel.object().parent();
  frame._txtFuel = fuel;
  frame._obj2DFuel = pill;
  frame._objInfinityFuel = image(pill, "_objInfinityFuel", centre({4, 0}, {48, 48}), "icon_infinity").object();
  frame._imgFill = progressBar(pill, "_imgFill", bottom({4, -8}, {76, 16}), kAmber);
  frame._btnPremiumShopF = buildPlusButton(fuel, "_btnPremiumShopF");
  frame._animFuel = addCountingPulse(fuel);
  frame._animMinusFuel = addFuelDrop(pill);
}

Label& balanceCounter(Object& parent, std::string name, Place place, std::string icon) {
  Label& number = counter(parent, std::move(name), place, std::move(icon));
  // Replaces the label's own place: 48 on the left keeps the number off the icon, 42 on the right
  // leaves room for the plus button.
  number.object().get<Box>()->place = stretch(48, 4, 42, 4);
  return number;
}

void buildRaceFrame(Object& root) { buildTopBar(root, root.add<MapUIView>(), false); }

const Registration registration([] { registerTemplate("pane_topFunctional", buildRaceFrame); });

} // namespace

Label& buildCoinCounter(Object& parent, std::string name) {
  return balanceCounter(parent, std::move(name), kCoinsPlace, "icon_coin");
}

Label& buildFuelCounter(Object& parent, std::string name) {
  return balanceCounter(parent, std::move(name), kFuelPlace, "icon_fuel");
}

Button& buildPlusButton(Label& counter, std::string name) {
  // Attached to the label's parent, at the middle of its right edge, so it follows the whole
  // counter and not the text.
  return iconButton(*counter.object().parent(), std::move(name), at({1, 0.5f}, {-12, -1}, {56, 58}), Tone::Green,
                    "icon_plus");
}

void buildTopBar(Object& root, MapUIView& frame, bool onMap) {
  Object& bar = box(root, "topBar", topBand(0, kTopBarHeight));
  Object& forMap = box(bar, "_objCenterPane");
  Object& forPanels = box(bar, "_objLeftPane");
  // In a race the counters float over the picture until the shop opens.
  panel(onMap ? bar : forPanels, "plate", stretch(), "ui_topbar").setSiblingIndex(0);
  frame._objCenterPane = forMap;
  frame._objLeftPane = forPanels;

  frame._txtCups = counter(forMap, "_txtCups", topLeft({32, 13}, {176, kCounterHeight}), "icon_cup");
  frame._txtStars = counter(forMap, "_txtStars", topLeft({236, 13}, {176, kCounterHeight}), "icon_star");
  frame._btnBack = iconButton(forPanels, "_btnBack", topLeft({14, 5}, {92, 66}), Tone::Red, "icon_back");
  // The left margin clears the back button, which ends at 106. The right one clears the fuel
  // counter, which reaches 290 + 170 = 460 in from the right edge.
  frame._txtBriefing = label(forPanels, "_txtBriefing", stretch(124, 8, 490, 14), {}, kTitle.sized(40).left());
  addBalances(bar, frame);

  // The panels' half fades out in the first 0.075 s and the map's half fades in during the next
  // 0.075 s, so the two are never seen on top of each other.
  frame._animGlobalAnimator = bar.add<Animator>().addSwitch(
      MapUIView::kMainFlag,
      Clip()
          .track(forPanels.add<Group>(), Curve<float>{{0, 1}, {kSwapSeconds / 2, 0}}, setAlpha)
          .track(forMap.add<Group>(), Curve<float>{{kSwapSeconds / 2, 0}, {kSwapSeconds, 1}}, setAlpha));
}

} // namespace rivet
