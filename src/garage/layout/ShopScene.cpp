/*
 * Builds the garage scene: the room, the truck on its stand, the upgrade cards, two shelves of
 * tiles, the race buttons, the top bar and the tutorial. The builders run in turn and fill one
 * `UIShopView` on the canvas, and the guided hints also fill a `TutorialShop`. Later objects lie
 * over earlier ones, so the room comes first and the hints last. The tutorial repeats some widgets
 * at the same places as the originals, which keeps them bright above its dimming layer.
 */
#include "app/LevelNames.h"
#include "app/layout/OpeningKit.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Catalogue.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/Particles.h"
#include "garage/ConfigForDecalsGarage.h"
#include "garage/layout/GarageKit.h"
#include "garage/layout/ScreenBarLayout.h"
#include "garage/screens/TruckStand.h"
#include "garage/screens/TutorialShop.h"
#include "garage/screens/UIShopView.h"
#include "race/effects/layout/Emitters.h"

#include <fmt/core.h>

namespace rivet {
namespace {

using namespace ui;

constexpr Vec2 kTruckView{660, 400};
// Shared by both shelves, the race buttons and two of the tutorial's bubbles, so that they stay on
// one line below the centre.
constexpr float kBandMiddle = -264;
// The band is tightly packed. The shelves are 504 wide around -376 and 134, so they span -628 to
// -118 with a gap of 6 between them, except that the second runs on to 386; this button takes 396
// to 628.
const Place kRacePlace = centre({512, kBandMiddle}, {232, 116});

// Maps the parts of an upgrade card to the view's fields. Buying, too dear and maximum are
// separate pieces of the card, and the view gets a handle to each so that it can switch between
// them.
UIShopView::Upgrade addLine(Object& parent, std::string name, UpgradeLine line) {
  UpgradeCard card = upgradeCard(parent, std::move(name), line);
  card.level.object().setActive(false);
  // The result of `child` is used unchecked, so the card must keep a child named "icon".
  card.root.child("icon")->setLocalPosition({0, -14});
  return {.Upg = card.buy,
          .ActiveBtn = card.buy.label->object().parent(),
          .DisActiveBtn = card.tooDear.root,
          .Points = std::move(card.pips),
          .PricePanel = card.buy.object(),
          .UpgradetPanel = card.maximum,
          .Price = card.buy.label,
          .greyPrice = card.tooDear.label};
}

// Builds one tile for the part or decal at `slot`. The pictures of all the trucks lie on top of
// each other in it, and `Cars` has one entry for each element of `icons`, in the same order.
UIShopView::Ram addTile(Object& shelf, std::string name, const std::vector<ConfigForDecalsGarage::Items>& icons,
                        std::size_t slot) {
  UIShopView::Ram tile;
  tile.Buy = imageButton(shelf, std::move(name), sized({120, 128}), "ui_card");
  Object& root = tile.Buy->object();
  // Both state layers fill the tile and are made before the glow and the pictures, so they act as
  // backgrounds. The tick belongs to `Activated` and comes and goes with it.
  tile.Avalible = image(root, "Avalible", stretch(), "ui_card_selected").object();
  tile.Activated = image(root, "Activated", stretch(), "ui_card_done").object();
  image(*tile.Activated, "tick", bottom({0, 10}, {38, 38}), "icon_check");
  image(root, "glow", top({0, 0}, {116, 86}), "ui_glow", kPale.withAlpha(0.5f)).mode = Image::Mode::Stretch;
  for (const auto& ofTruck : icons) {
    // A truck without an icon still gets an entry, a null one, so that positions keep matching. If
    // the second truck has none, `Cars[1]` is null and the third truck stays at `Cars[2]`. Check
    // for null before use.
    const std::string icon = ofTruck.icons()[slot];
    tile.Cars.emplace_back(icon.empty() ? nullptr : &image(root, "picture", top({0, 12}, {98, 66}), icon));
  }
  tile.Price = amount(root, "Price", bottomBand(10, 34).inset(8, 0), "icon_coin", kNumber.sized(22));
  // Shares the price's band, so only one of the two can be readable at a time. `PricePanel` is the
  // label's parent, which takes the coin icon along when it is hidden.
  tile.fitCaption = label(root, "fit", bottomBand(10, 34).inset(8, 0), "FIT", kHeading.sized(22)).object();
  tile.PricePanel = tile.Price->object().parent();
  return tile;
}

// Returns the inner row, not the shelf, so that the caller's tiles are laid out side by side. The
// tiles reach 9 + 128 = 137 up from the bottom and the title needs 36 from the top, which just
// fits into 176.
Object& addShelf(Object& screen, const char* title, float x) {
  Object& shelf = image(screen, title, centre({x, kBandMiddle}, {504, 176}), "ui_panel_inset").object();
  label(shelf, "title", topBand(6, 30).inset(16, 0), title, kHeading.sized(23));
  return row(shelf, "tiles", bottomBand(9, 128), 2);
}

void addGoods(UIShopView& view, Object& screen) {
  view.Engine = addLine(screen, "Engine", UpgradeLine::Engine);
  view.Nitro = addLine(screen, "Nitro", UpgradeLine::Nitro);
  view.Armor = addLine(screen, "Armor", UpgradeLine::Armor);
  view.Wheels = addLine(screen, "Wheels", UpgradeLine::Wheels);
  view.Rockets = addLine(screen, "Rockets", UpgradeLine::Weapons);
  view.Absorb = addLine(screen, "Absorb", UpgradeLine::Absorbers);

  const auto& icons = ConfigForDecalsGarage::instance();
  Object& parts = addShelf(screen, "TUNING", -376);
  // A tile's index in `Rams` is its part number, and the decals below follow the same rule, so
  // keep both loops in ascending order.
  for (std::size_t part = 0; part < kRamPieceCount; ++part)
    view.Rams.push_back(addTile(parts, fmt::format("ram_{}", part), icons.Tuning, part));
  Object& decals = addShelf(screen, "DECALS", 134);
  for (std::size_t decal = 0; decal < kDecalCount; ++decal)
    view.Decals.push_back({addTile(decals, fmt::format("decal_{}", decal), icons.Decals, decal)});
  view.NotAvalible = Color::hex(0x303442, 0.7f);
}

void addTruck(UIShopView& view, Object& scene, Object& screen) {
  // Adding half the view's height puts its bottom edge at kLiftHeight - kFloorMargin, whatever
  // height `kTruckView` has.
  const float middle = kLiftHeight - TruckStand::kFloorMargin + kTruckView.y / 2;
  view.CarSpawn = TruckStand::build(scene, 0, screen, centre({0, middle}, kTruckView));
  view.Scale = 1.3f;
  // The truck rocks on this pin when it hops.
  Object& pin = view.CarSpawn->object().addChild("pin");
  // The static body gives the hinge a fixed end to swing about.
  pin.add<PhysicsBody>(BodyKind::Static);
  view.Joints.emplace_back(pin.add<HingeJoint>())->setLimits(JointLimits{-12, 12});
  for (const Vec2 place : {Vec2{-1.8f, 2.4f}, Vec2{0, 3.2f}, Vec2{1.8f, 2.4f}}) {
    // Created switched off, so no glints show until the view turns them on.
    view.UpgradeEffect.emplace_back(addEmitterAt(view.CarSpawn->object(), "coin_glints", place));
    view.UpgradeEffect.back()->object().setActive(false);
  }
  for (int truck = 0; truck < kTruckCount; ++truck) {
    // One header for each truck, all in the same place and hidden. The parent is stored so that
    // the whole plate is switched and not just its text, and the index is the truck's number.
    view.CarNames.emplace_back(header(screen, "CarName", truckNamePlace(), truckNameKey(truck)).object().parent());
    view.CarNames.back()->setActive(false);
  }
}

Object& addBubble(Object& parent, std::string name, Place place, const char* words) {
  Object& bubble = image(parent, std::move(name), place, "ui_bubble").object();
  label(bubble, "text", stretch(22), words, kDarkText);
  bounceIn(bubble);
  return bubble;
}

// Lays a copy of the fuel counter over the bar's own, with a second fuel icon that drops away from
// it.
void addFuelHint(TutorialShop& tutorial, Object& root) {
  tutorial.textEnergy = addBubble(root, "textEnergy", topRight({200, 84}, {440, 96}), "ShopFuelHint");
  tutorial.fuelObject = counter(root, "fuelObject", barFuelPlace(), "icon_fuel");
  Object& drop = image(root, "fuelAnimObject", barFuelPlace(), "icon_fuel").object();
  Clip falling;
  // The icon drops by 110 over half a second. It stays opaque for the first 0.2 seconds and has
  // faded out when it arrives.
  addFade(falling, drop, {{0.2f, 1}, {0.5f, 0}}).position(drop, {{0, {0, 0}}, {0.5f, {0, -110}}});
  tutorial.fuelAnimObject = drop.add<ClipPlayer>().addClip("spend", falling);
}

/// Over the plain hint, for the player who has not improved the first truck's armour yet.
void addGuidedHint(UIShopView& view, Object& root) {
  auto& tutorial = root.add<TutorialShop>();
  // The dimming layer comes first, so the hints added after it stay bright.
  tutorial.transperent = tint(root, "transperent").object();
  tutorial.showPanel = canvas(root, "showPanel", 1);
  // A second armour card on a canvas of its own, kept apart from `view.Armor`.
  view.hintArmor = addLine(*tutorial.showPanel, "hintArmor", UpgradeLine::Armor);
  // Below the truck, on the dimmed decals.
  tutorial.textUpgrade = addBubble(root, "textUpgrade", centre({180, kBandMiddle}, {380, 130}), "ShopArmourHint");
  tutorial.coins = counter(root, "coins", barCoinsPlace(), "icon_coin");

  tutorial.textRace = addBubble(root, "textRace", centre({196, kBandMiddle}, {370, 120}), "ShopRaceHint");
  Button& race = button(root, "raceButton", kRacePlace, Tone::Green, "RACE", "icon_flag");
  // Both references are to components in this scene, on objects above the button, so they last as
  // long as it does. The view handles the race first and the tutorial follows.
  race.action = [&view, &tutorial] {
    view.OnRace();
    tutorial.OnStartThroughTutorial();
  };
  tutorial.raceButton = race.object();
  addFuelHint(tutorial, root);
  // The tutorial begins with the armour card, its bubble and the coins; the race and fuel steps
  // wait hidden. For the counter the parent is hidden, since the handle is to its label.
  for (Object* later : {tutorial.textRace.get(), tutorial.raceButton.get(), tutorial.textEnergy.get(),
                        tutorial.fuelObject->object().parent(), &tutorial.fuelAnimObject->object()})
    later->setActive(false);
}

// Both the guided hints and the welcome bubble hang under `TutorialGO`, so switching that off
// removes them together.
void addHint(UIShopView& view, Object& screen) {
  Object& root = box(screen, "TutorialGO");
  view.TutorialGO = root;
  addGuidedHint(view, box(root, "TutorialShop"));
  // Over the tuning parts, so that the truck and the guided hints stay in view.
  Object& bubble = image(root, "welcome", bottomLeft({14, 14}, {560, 176}), "ui_bubble").object();
  label(bubble, "text", stretch(24, 18, 24, 92), "ShopWelcome", kDarkText);
  button(bubble, "btnOk", bottom({0, 18}, {200, 70}), Tone::Green, "OK").action = [&view] { view.TutorialClick(); };
}

void buildShop(Object& scene) {
  Object& screen = canvas(scene, "Canvas");
  auto& view = screen.add<UIShopView>();
  workshopRoom(screen);
  addTruck(view, scene, screen);
  addGoods(view, screen);
  // These three buttons lie exactly on top of each other, so the view has to leave just one of
  // them active.
  view.Race = button(screen, "Race", kRacePlace, Tone::Green, "RACE", "icon_flag");
  view.RACEAD = button(screen, "RACEAD", kRacePlace, Tone::Green, "RACE", "icon_video");
  view.Levels = button(screen, "Levels", kRacePlace, Tone::Green, "Levels", "icon_map");
  // The view is itself the `ScreenBar` that gets filled. The bar goes in before the hints, which
  // must cover it.
  buildScreenBar(view, screen, "GARAGE");
  addHint(view, screen);
}

const Registration registration([] { registerScene(UIShopModel::kScene, buildShop); });

} // namespace
} // namespace rivet
