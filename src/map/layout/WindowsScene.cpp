/*
 * Builds the map's layer of windows as a scene and registers the builder under
 * LevelGalleryModel::kWindowsScene, the name that enterMap loads on top of the map. The add
 * functions create widgets under one controls object and store them in fields of the Windows
 * layer, whose methods many of the button actions call. When enabled, ShownWithoutMap checks
 * whether this scene is the main one: beside the map it switches controls off, and alone it fills
 * the counters and binds the buttons.
 */
#include "app/GameManager.h"
#include "app/ProgressManager.h"
#include "app/SceneNames.h"
#include "app/config/Config.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Catalogue.h"
#include "engine/core/Scenes.h"
#include "map/Trophies.h"
#include "map/layout/MapKit.h"
#include "map/layout/MapParts.h"
#include "map/levels/LevelGalleryModel.h"
#include "map/windows/GalleryCanvasViewWindows.h"
#include "rewards/Fortune.h"

namespace rivet {
namespace {

using namespace ui;
using Windows = GalleryCanvasViewWindows;

/// In front of the map's frame.
constexpr int kOrder = 200;
// Three buttons of 340 in a row with two gaps of 20 take 1060 of the menu panel's 1150.
constexpr Vec2 kButtonSize{340, 88};

/// Opened without the map, the layer has no frame to defer to, so it shows its own counters and buttons.
class ShownWithoutMap final : public Component {
public:
  Handle<Windows> layer;
  Handle<Object> controls;

private:
  // Both handles are used without a check, so buildWindows has to set them before the component is
  // enabled.
  void onEnable() override {
    const bool alone = scenes().mainName() == LevelGalleryModel::kWindowsScene;
    controls->setActive(alone);
    if (!alone)
      return;
    const Trophies won = Trophies::total();
    layer->SetCupsStar(std::to_string(won.cups), std::to_string(won.stars));
    layer->bindButtons();
    layer->BackButton->setOnClick(this, [] { GameManager::instance().LoadLevel(kMapScene, false); });
  }
};

void addCounters(Object& controls, Windows& layer) {
  Object& bar = panel(controls, "topBar", topBand(0, kTopBarHeight), "ui_topbar");
  layer.BackButton = iconButton(bar, "BackButton", topLeft({14, 5}, {92, 66}), Tone::Red, "icon_back");
  layer.BackButton->key = Key::Escape;
  layer.cupsCountText = counter(bar, "cupsCountText", topLeft({140, 13}, {150, 50}), "icon_cup");
  layer.starsCountText = counter(bar, "starsCountText", topLeft({320, 13}, {150, 50}), "icon_star");
  layer.txtCoins = buildCoinCounter(bar, "txtCoins");
  layer.txtFuel = buildFuelCounter(bar, "txtFuel");
  // Hung from the parent of the fuel text, as its sibling, so txtFuel has to be built first.
  layer.fuelInfinity =
      image(*layer.txtFuel->object().parent(), "fuelInfinity", sized({48, 48}), "icon_infinity").object();
  buildPlusButton(*layer.txtCoins, "btnCoins").action = [&layer] { layer.btnShopClick(); };
  buildPlusButton(*layer.txtFuel, "btnFuel").action = [&layer] { layer.btnShopClick2(false); };
}

void addWheelButton(Object& menu, Object& root, Windows& layer) {
  layer.btnFortune = button(menu, "btnFortune", sized(kButtonSize), Tone::Blue, {}, "icon_wheel");
  // The button is made without words because its own label serves as the timer's text.
  layer.fortuneTimer = layer.btnFortune->label;
  layer.fortuneGlow =
      image(layer.btnFortune->icon->object(), "glow", stretch(-24), "ui_glow", Color::hex(0xffd23c, 0.6f)).object();
  pulse(*layer.fortuneGlow, 1.3f);
  // The flag goes up before the wheel is shown: while it is set, a tap on a cell is dropped and
  // the player's truck on the map is hidden.
  layer.btnFortune->action = [&root] {
    progress().settings().OpenWindow = true;
    Fortune::Show({}, &root, nullptr);
  };
}

// The actions look up fb_LoginPanel and fb_beatFriend in the layer at the tap, not here, so those
// fields may be filled after the menu is built.
void addSocialButtons(Object& menu, Windows& layer) {
  const auto add = [&menu](std::string name, const char* words, const char* icon, Action action) -> Object& {
    Button& made = button(menu, std::move(name), sized(kButtonSize), Tone::Steel, words, icon);
    made.action = std::move(action);
    return made.object();
  };
  layer.fb_btnLogin = add("fb_btnLogin", "LOG IN", "icon_player", [&layer] { layer.FbLoginClick(); });
  layer.fb_btnLoginReward =
      add("fb_btnLoginReward", "LOG IN", "icon_player", [&layer] { layer.fb_LoginPanel->setActive(true); });
  layer.fb_rewardText = counter(*layer.fb_btnLoginReward, "fb_rewardText", topRight({-8, -16}, {120, 36}), "icon_coin");
  layer.globalBtn = add("globalBtn", "SHARE", "icon_share", [&layer] { layer.fb_beatFriend->setActive(true); });
}

void addMenu(Object& controls, Object& root, Windows& layer) {
  Object& menu =
      grid(panel(controls, "menu", centre({0, -kTopBarHeight / 2}, {1150, 420})), "buttons", stretch(), 3, {20, 24});
  // The pack and level are read from progress at the tap, so the briefing follows a change of the
  // active level.
  button(menu, "btnGoals", sized(kButtonSize), Tone::Green, "RACE", "icon_flag").action = [&layer] {
    layer.ShowToDo(Config::level(progress().levels().active_pack, progress().levels().active_level));
  };
  layer.TurnireButton = button(menu, "TurnireButton", sized(kButtonSize), Tone::Blue, "TOURNAMENT", "icon_crown");
  Button& trucks = button(menu, "btnCarShop", sized(kButtonSize), Tone::Blue, "TRUCKS", "icon_truck");
  trucks.action = [&layer] { layer.btnCarShopClick(); };
  Object& upgradeBadge = badge(trucks.object(), "upgradeBadge").object();
  pulse(upgradeBadge, 1.2f);
  layer.animatorCarShopUpgAvailable = upgradeBadge.get<ClipPlayer>();
  addWheelButton(menu, root, layer);
  layer.btnAchievements =
      button(menu, "btnAchievements", sized(kButtonSize), Tone::Steel, "achievements_title", "icon_achievements");
  layer.btnLeaderboard =
      button(menu, "btnLeaderboard", sized(kButtonSize), Tone::Steel, "leaderboards_title", "icon_leaderboard");
  addSocialButtons(menu, layer);
}

// Whatever the map's own frame replaces goes under controls, which a single setActive call can
// hide. The panels are built from root instead, so they do not depend on that switch.
void buildWindows(Object& scene) {
  Object& root = canvas(scene, "GalleryCanvasViewWindows", kOrder);
  auto& layer = root.add<Windows>();
  Object& controls = box(root, "controls");
  backdrop(controls);
  addMenu(controls, root, layer);
  addCounters(controls, layer);
  buildLayerPanels(root, scene, layer);
  auto& alone = root.add<ShownWithoutMap>();
  alone.layer = layer;
  alone.controls = controls;
}

const Registration registration([] { registerScene(LevelGalleryModel::kWindowsScene, buildWindows); });

} // namespace
} // namespace rivet
