/*
 * Builds the map frame's three groups of buttons: the rail on the left, the video offers on the
 * right and the tiles along the bottom. Nearly every control is stored in a field of MapUIView as
 * it is made, so that the view can reach it later. The icons' animations are gathered in two lists
 * on the view, one for Animators and one for ClipPlayers. The bottom bar goes back to the caller,
 * which builds other parts around it.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "map/MapUIView.h"
#include "map/layout/MapKit.h"
#include "map/layout/MapParts.h"
#include "map/widgets/EventGameObjectOff.h"
#include "map/widgets/ForMapBtnVideo.h"
#include "map/widgets/PushBtn.h"

#include <fmt/core.h>

namespace rivet {
namespace {

using namespace ui;

constexpr int kCoinsForVideo = 150;
constexpr int kFuelForVideo = 5;
constexpr Vec2 kTileSize{156, 96};
constexpr float kTileGap = 10;
constexpr Vec2 kSideButtonSize{68, 68};

// Half a second of turning and swelling that ends at angle 0 and scale 1, where it began, so it
// can be played again without a jump.
Clip wiggle(Object& icon) {
  return Clip()
      .angle(icon, {{0, 0}, {0.1f, 12}, {0.22f, -12}, {0.34f, 8}, {0.5f, 0}})
      .scale(icon, {{0, 1}, {0.15f, 1.18f}, {0.5f, 1}});
}

/// A button with a picture that stands out over its top, and a word below.
Button& tile(Object& parent, std::string name, Vec2 size, const std::string& face, const std::string& picture,
             const Words& words) {
  Button& control = imageButton(parent, std::move(name), sized(size), face);
  control.icon = image(control.object(), "icon", top({0, -24}, {76, 76}), picture);
  control.label = label(control.object(), "label", bottomBand(15, 30).inset(10, 0), words, kHeading.sized(22));
  return control;
}

void addWheelButton(Object& bar, MapUIView& frame) {
  Button& wheel = tile(bar, "_btnFortune", kTileSize, "ui_button_blue", "icon_wheel", {});
  Object& icon = wheel.icon->object();
  // The tile is made without words because its label becomes the frame's timer text.
  wheel.label->object().name = "_txtTimerFortune";
  frame._btnFortune = wheel;
  frame._txtTimerFortune = wheel.label;
  // The flag alone moves the icon between its states. In "ready" it makes two full turns in 1.6
  // seconds and stands still for the rest of the 3; as -720 degrees looks the same as 0, the loop
  // shows no jump.
  frame._animDice = icon.add<Animator>()
                        .addState("resting", Clip().angle(icon, {{0, 0}}))
                        .addState("ready", Clip().angle(icon, {{0, 0}, {1.6f, -720}}).lasting(3).looping())
                        .addTransition("resting", "ready", {.flagSet = kOnFlag})
                        .addTransition("ready", "resting", {.flagClear = kOnFlag});
}

Object& addBottomBar(Object& root, MapUIView& frame) {
  Object& slider = box(root, "bottomBar", bottomBand(0, 130));
  Object& bar = box(slider, "bar");
  frame._animBotomFunc = slideIn(slider, bar);
  // Room for five tiles and the four gaps between them: 5 * 156 + 4 * 10 = 820. Another tile needs
  // both factors raised.
  Object& tiles = row(bar, "tiles", bottomLeft({14, 10}, {5 * kTileSize.x + 4 * kTileGap, kTileSize.y}), kTileGap);

  frame._btnGarage = tile(tiles, "_btnGarage", kTileSize, "ui_button_green", "icon_garage", "GARAGE");
  frame._objUpdAvalibl = badge(frame._btnGarage->object(), "_objUpdAvalibl").object();
  frame._btnSellectLocation = tile(tiles, "_btnSellectLocation", kTileSize, "ui_button_blue", "icon_map", "LOCATIONS");
  Button& missions = tile(tiles, "_btnMissions", kTileSize, "ui_button_blue", "icon_missions", "CHALLENGES");
  // The lambda holds the frame by reference, so the frame has to live as long as the button.
  missions.action = [&frame] { frame.ShowCHALLENGES(); };
  frame._objMissionAvalibl = badge(missions.object(), "_objMissionAvalibl").object();
  addWheelButton(tiles, frame);
  frame._btnPremiumShop = tile(tiles, "_btnPremiumShop", kTileSize, "ui_button_amber", "icon_shop", "SHOP");

  Object& gift =
      image(frame._btnPremiumShop->object(), "seasonGift", at({1, 1}, {-12, -8}, {52, 52}), "icon_gift").object();
  gift.add<EventGameObjectOff>();
  // The order here is the order in the frame's list: garage, challenges, shop. The wheel's icon is
  // left out because it already has an Animator with states of its own.
  for (Button* button : {frame._btnGarage.get(), &missions, frame._btnPremiumShop.get()}) {
    Object& icon = button->icon->object();
    frame._listAnimatorsIcons.push_back(icon.add<Animator>().addOneShot("is_on", wiggle(icon)));
  }
  return bar;
}

void addLeftBar(Object& root, MapUIView& frame) {
  // A rail that reaches under the top bar and off the screen's edge, so that it reads as part of the frame.
  constexpr float kHidden = 40;
  // Begins 40 units beyond the left edge and is 40 wider, so the part in view still reaches
  // exactly `kLeftBarReach`.
  Object& slider = box(root, "leftBar", topLeft({-kHidden, kTopBarHeight - 30}, {kLeftBarReach + kHidden, 350}));
  Object& rail = panel(slider, "bar", stretch(), "ui_panel_inset");
  // The insets of 40 and 30 undo the hidden strip on the left and the overlap with the top bar,
  // which keeps the buttons in view.
  Object& bar = column(rail, "buttons", stretch(40, 30, 4, 4), 8);
  frame._animBotomFuncLeft = slideIn(slider, rail, {-120, 0});
  const auto add = [&bar](std::string name, std::string icon) -> Button& {
    return iconButton(bar, std::move(name), sized(kSideButtonSize), Tone::Steel, std::move(icon));
  };
  frame._btnSettings = add("_btnSettings", "icon_settings");
  frame._btnAchievement = add("_btnAchievement", "icon_achievements");
  frame._btnLeaderbord = add("_btnLeaderbord", "icon_leaderboard");
  frame._btnSocial = add("_btnSocial", "icon_like");
}

Button& addVideoButton(Object& group, MapUIView& frame, std::string name, const std::string& picture, int reward) {
  // The caption comes from the reward, so 150 reads "+150".
  Button& video =
      tile(group, std::move(name), {96, 88}, "ui_button_amber", picture, verbatim(fmt::format("+{}", reward)));

  video.object().add<PushBtn>();
  Object& icon = video.icon->object();
  frame._listAnimsIcons.push_back(icon.add<ClipPlayer>().addClip("wiggle", wiggle(icon)));
  return video;
}

void addVideoButtons(Object& root, MapUIView& frame) {
  constexpr float kWidth = 96;
  // The offset leaves out the column's own width, so that offset and width together come to
  // `kVideoColumnReach`.
  Object& side = column(root, "videos", topRight({kVideoColumnReach - kWidth, kTopBarHeight + 28}, {kWidth, 220}), 30);
  side.get<Layout>()->gravity = {0.5f, 1};
  auto& videos = side.add<ForMapBtnVideo>();
  videos.mapUI = frame;
  // Set before the buttons are made, because their captions read these two fields. What is shown
  // and what the component holds thus stay the same.
  videos.coinAdd = kCoinsForVideo;
  videos.fuelAdd = kFuelForVideo;
  // The two holders must exist before `addVideoButton` is given them as parents.
  videos.AdCoin = box(side, "AdCoin", sized({96, 88}));
  videos.AdFuel = box(side, "AdFuel", sized({96, 88}));
  videos._btnFirstVideoCoin =
      addVideoButton(*videos.AdCoin, frame, "_btnFirstVideoCoin", "shop_coins_video", videos.coinAdd);
  videos._btnFirstVideoFuel =
      addVideoButton(*videos.AdFuel, frame, "_btnFirstVideoFuel", "shop_fuel_video", videos.fuelAdd);
  // True asks for the coin video, false for the fuel one. The component captured here sits on the
  // column that holds both buttons.
  videos._btnFirstVideoCoin->onClick.add([&videos] { videos.ShowReclama(true); });
  videos._btnFirstVideoFuel->onClick.add([&videos] { videos.ShowReclama(false); });
  frame._forMapBtnVideo = videos;
}

} // namespace

Object& buildButtonBars(Object& root, MapUIView& frame) {
  addLeftBar(root, frame);
  addVideoButtons(root, frame);
  return addBottomBar(root, frame);
}

} // namespace rivet
