/*
 * Builds the panels of the windows layer: the goal panel with its live truck, the tournament list,
 * the messages about locked and bought levels, and the social ones. Each is built once, stored as
 * a handle in the layer and left inactive; activating its object shows it. The smaller ones are
 * stacked from helpers, addPanel for the pop-up, addMessage for picture and text, addAnswer for
 * the button. Button actions hold a reference to the layer or to an object, so the layer must
 * outlive the panels.
 */
#include "app/Tables.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Camera.h"
#include "engine/ui/CameraView.h"
#include "map/layout/MapKit.h"
#include "map/layout/MapParts.h"
#include "map/windows/GalleryCanvasViewWindows.h"

namespace rivet {
namespace {

using namespace ui;
using Windows = GalleryCanvasViewWindows;

/// Far from the showroom's trucks.
constexpr Vec2 kGoalTruckPlace{0, 500};
// Half of what the camera sees from bottom to top, so the view is 6 high.
constexpr float kGoalCameraHalfHeight = 3;
constexpr float kPrizeSwell = 1.15f;
constexpr float kTextSwell = 1.02f;
constexpr Color kMuted = Color::hex(0xc4c8d4);

/// A pop-up that is open whenever its object is active, and that its cross hides.
PopUp addPanel(Object& parent, std::string name, Vec2 size, const char* title, std::string closeName = "btnClose") {
  Object& root = box(parent, std::move(name));
  const PopUp panel = popUp(root, size, title, std::move(closeName));
  panel.window.animator.setFlag(kOnFlag, true);
  // The tint and Escape click the cross, so they hide the panel too. Hiding switches the object
  // off and leaves the flag set, which is why the panel is open again at the next activation.
  panel.close.action = [&root] { root.setActive(false); };
  root.setActive(false);
  return panel;
}

/// The same with a picture and a message, and room for a button below them.
PopUp addMessage(Object& parent, std::string name, const char* title, const char* picture, const Words& message,
                 std::string closeName = "btnClose") {
  const PopUp panel = addPanel(parent, std::move(name), {680, 540}, title, std::move(closeName));
  showcase(panel.window.body, topBand(0, 240), picture);
  // Runs from 8 below the picture to 96 above the bottom, where addAnswer's button takes 88.
  label(panel.window.body, "message", stretch(8, 248, 8, 96), message);
  return panel;
}

// Returns the button without an action. The caller sets one, or stores the button in the layer.
Button& addAnswer(const PopUp& panel, std::string name, Tone tone, const Words& words) {
  return button(panel.window.body, std::move(name), bottom({}, {320, 88}), tone, words);
}

// Adds an OK button that clicks the cross, so both do the same even if the cross gets another
// action later. Callers pass a temporary PopUp; that works because `close` is itself a reference,
// and the capture binds to the button and not to the temporary.
Object& withOkButton(const PopUp& panel) {
  addAnswer(panel, "btnOk", Tone::Green, "OK").action = [&close = panel.close] { close.click(); };
  return panel.window.root;
}

void addLevelPanels(Object& root, Windows& layer) {
  const PopUp pack =
      addMessage(root, "BuyPackPanel", "ALL LOCATIONS", "shop_unlock_levels", "BuyAllHint", "CloseBuyPackButton");
  layer.BuyPackPanel = pack.window.root;
  layer.CloseBuyPackButton = pack.close;
  layer.BuyPackBuyButton = addAnswer(pack, "BuyPackBuyButton", Tone::Amber, {});

  const PopUp cups = addMessage(root, "NoCupsPanel", "LEVEL LOCKED", "hud_big_cup", {}, "CloseNoCupsButton");
  layer.NoCupsPanel = cups.window.root;
  layer.CloseNoCupsButton = cups.close;
  // Found by the name that addMessage gives it. The text is empty at first, so this handle is
  // needed to fill it in.
  layer.NoCupsText = cups.window.body.child("message")->get<Label>();
  layer.NoCupsBuyButton = addAnswer(cups, "NoCupsBuyButton", Tone::Amber, {});

  const PopUp thanks = addMessage(root, "CongratsPanel", "CONGRATULATIONS!", "shop_unlock_levels", "AllLevelsOpenHint",
                                  "CloseCongratsButton");
  layer.CongratsPanel = withOkButton(thanks);
  layer.CloseCongratsButton = thanks.close;
  layer.TurnireOpenedWindow =
      withOkButton(addMessage(root, "TurnireOpenedWindow", "TOURNAMENT", "portrait_truck_4", "TournamentOpenHint"));
  layer.TurnireWinWindow =
      withOkButton(addMessage(root, "TurnireWinWindow", "CHAMPION!", "portrait_truck_4", "DefenderWonHint"));
}

void addTournamentList(Object& root, Windows& layer) {
  const PopUp list = addPanel(root, "TurniresPanel", {900, 440}, "TOURNAMENT", "TurnireExitButton");
  layer.TurniresPanel = list.window.root;
  layer.TurnireExitButton = list.close;
  // The picture is 420 wide and the grid starts at 436, a gap of 16.
  showcase(list.window.body, leftBand(0, 420), "portrait_truck_4");
  Object& levels = grid(list.window.body, "levels", stretch(436, 0, 0, 0), 3, {14, 14});
  // Levels count from 1 but the vector from 0: level 1 is at index 0, and the red boss button at
  // kBossLevel - 1 is the last.
  for (int level = 1; level <= kBossLevel; ++level)
    layer.TurnireLVLButtons.push_back(
        button(levels, "level", sized({118, 100}), level == kBossLevel ? Tone::Red : Tone::Blue, {}));
}

void addSocialPanels(Object& root, Windows& layer) {
  // Called twice, for two panels that differ only in name and in the handle that keeps them. The
  // log-in button calls the layer and does not hide the panel itself.
  const auto invitation = [&](std::string name) -> Object& {
    const PopUp panel = addMessage(root, std::move(name), "FRIENDS", "reward_follow_friends", "SocialLoginHint");
    addAnswer(panel, "btnLogin", Tone::Blue, "LOG IN").action = [&layer] { layer.FbLoginClick(); };
    return panel.window.root;
  };
  layer.fb_LoginPanel = invitation("fb_LoginPanel");
  layer.fbNewObj = invitation("fbNewObj");
  layer.fb_ConnectionSuccess =
      withOkButton(addMessage(root, "fb_ConnectionSuccess", "FRIENDS", "reward_follow_friends", "SocialConnectedHint"));
  layer.fb_ConnectionFailed =
      withOkButton(addMessage(root, "fb_ConnectionFailed", "FRIENDS", "icon_no_network", "SocialFailedHint"));
  layer.fbNewObjConnected =
      withOkButton(addMessage(root, "fbNewObjConnected", "FRIENDS", "shop_coins_2", "SocialRewardHint"));

  const PopUp share = addMessage(root, "fb_beatFriend", "FRIENDS", "shop_fuel_1", "SocialShareHint");
  layer.fb_beatFriend = share.window.root;
  addAnswer(share, "btnShare", Tone::Blue, "SHARE").action = [&layer] { layer.FacebookShare(); };

  layer.loadingObj = tint(root, "loadingObj").object();
  Object& spinner = image(*layer.loadingObj, "spinner", sized({96, 96}), "ui_spinner").object();
  // One full turn a second at an even speed; the end matches the start, so the loop shows no seam.
  animate(spinner, Clip().angle(spinner, {{0, 0}, {1, -360, Ease::Linear}}).looping());
  layer.loadingObj->setActive(false);
}

// Sets up a truck's place in the world with a camera of its own, and shows that camera's picture
// on a button in the sheet.
void addGoalTruck(const LevelSheet& sheet, Object& scene, Windows& layer) {
  layer.todoSpawnPoint = scene.addChild("todoSpawnPoint", kGoalTruckPlace);
  // Raises the camera so that the spawn point appears at the showroom's floor line: 3 * (1 - 0.12)
  // = 2.64 up, with 3 visible below it, puts the view's bottom 0.36 under the point, which is 0.06
  // of the height of 6.
  auto& camera =
      layer.todoSpawnPoint->addChild("camera", Vec2{0, kGoalCameraHalfHeight * (1 - 2 * kShowroomFloor)}).add<Camera>();
  camera.size = kGoalCameraHalfHeight;
  layer.btnToDoOverCar = imageButton(*sheet.stage, "btnToDoOverCar", sheet.truckPlace);
  // The camera's view goes on the button's own object, so a click on the truck is a click on the
  // button.
  layer.btnToDoOverCar->object().add<CameraView>().setCamera(camera);
}

// Swells the part to `scale` and back once a second. Icons and texts pass different scales, since
// 1.15 suits an icon but would shift a line of text a good deal.
ClipPlayer& addBeckoning(Object& part, float scale) {
  return part.add<ClipPlayer>().addClip("beckon", Clip().scale(part, {{0, 1}, {0.5f, scale}, {1, 1}}).looping());
}

void addGoalButtons(const LevelSheet& sheet, Windows& layer) {
  layer.btnToDoCarShop = sheet.addSideButton("btnToDoCarShop", "TRUCKS", "icon_truck");
  layer.btnToDoGarage = sheet.addSideButton("btnToDoGarage", "GARAGE", "icon_wrench");
  layer.btnToDoRace = sheet.addRaceButton("btnToDoRace", false);
  layer.btnToDoRaceADS = sheet.addRaceButton("btnToDoRaceADS", true);
  layer.ToDoUpgradeAvailable = badge(layer.btnToDoCarShop->object(), "ToDoUpgradeAvailable").object();
  layer.ToDoUpgradeAvailable2 = badge(layer.btnToDoGarage->object(), "ToDoUpgradeAvailable2").object();
  // The brighter button is the one to press next.
  layer.btnCarShopColorNoUpgrades = layer.btnRaceColorUpgradesAvailable = kMuted;
  // The truck's picture counts as a third button here, so addGoalTruck must have stored it before
  // this runs.
  for (Button* toTrucks : {layer.btnToDoCarShop, layer.btnToDoGarage, layer.btnToDoOverCar})
    toTrucks->action = [&layer] { layer.ToDoCarShop(); };
  for (Button* toRace : {layer.btnToDoRace, layer.btnToDoRaceADS})
    toRace->action = [&layer] { layer.ToDoLoadLevel(); };
}

// Puts its own tint and panel together instead of calling popUp, because it enters with a clip of
// its own and closes through the layer.
void addGoalPanel(Object& root, Object& scene, Windows& layer) {
  Object& shade = tint(root, "ToDoPanel").object();
  Object& frame = panel(shade, "panel", sized(LevelSheet::kWindowSize));
  // Lives only until this function returns. What the layer needs later has to be copied out of it
  // below.
  const LevelSheet sheet(box(frame, "body", stretch(36)));
  Button& close = closeButton(frame, "btnCloseToDo");
  close.key = Key::Escape;
  close.action = [&layer] { layer.CloseToDoList(); };
  // The frame rises from 820 below its place in 0.35 s and overshoots a little before it settles.
  layer.ToDoAnimator = shade.add<ClipPlayer>().addClip(
      Windows::kGoalPanelClip, Clip().position(frame, {{0, {0, -820}}, {0.35f, {0, 0}, Ease::OutBack}}));
  shade.setActive(false);

  layer.ToDoCaptionText = sheet.title;
  layer.locationimages = sheet.locationPictures;
  layer.missionImages1_4 = sheet.storyPictures;
  layer.missionImages5_5 = sheet.tournamentPictures;
  layer.Cup = sheet.cup.icon;
  layer.CupText = sheet.cup.text;
  layer.CupAnim = addBeckoning(sheet.cup.icon->object(), kPrizeSwell);
  layer.CupTextAnim = addBeckoning(sheet.cup.text->object(), kTextSwell);
  layer.Star = sheet.star.icon;
  layer.StarText = sheet.star.text;
  layer.StarAnim = addBeckoning(sheet.star.icon->object(), kPrizeSwell);
  layer.StarTextAnim = addBeckoning(sheet.star.text->object(), kTextSwell);
  // Comes before addGoalButtons, which gives the truck's button its action.
  addGoalTruck(sheet, scene, layer);
  addGoalButtons(sheet, layer);
}

} // namespace

// Only the goal panel takes `scene`, for its truck and camera; the other panels hang entirely
// under `root`.
void buildLayerPanels(Object& root, Object& scene, GalleryCanvasViewWindows& layer) {
  addGoalPanel(root, scene, layer);
  addTournamentList(root, layer);
  addLevelPanels(root, layer);
  addSocialPanels(root, layer);
}

} // namespace rivet
