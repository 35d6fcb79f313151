/*
 * Builds the garage pane around `NewGarageController` and registers it as "pane_garage". The
 * workshop room and the truck's picture go on the root, while the upgrade cards, the shelf and the
 * race buttons go into a `controls` box that slides in separately. The helpers make the objects
 * and hand their handles to the controller or to an item component, which fills in prices and
 * pictures later. Animators get their states here, and other code drives them through named flags
 * and triggers, so those names must match on both sides.
 */
#include "app/layout/OpeningKit.h"
#include "engine/animation/Animator.h"
#include "engine/core/Catalogue.h"
#include "garage/GarageItemTuningOrDecals.h"
#include "garage/GarageItemUpgrade.h"
#include "garage/NewGarageController.h"
#include "garage/layout/GarageKit.h"
#include "map/layout/MapKit.h"

namespace rivet {
namespace {

using namespace ui;

// The truck's picture is placed by its floor and not by its middle, so a change of the height
// moves the centre worked out in `addTruck`.
constexpr Vec2 kTruckView{660, 400};
constexpr float kShelfHeight = 176;

GarageItemUpgrade& addLine(Object& parent, std::string name, UpgradeLine line) {
  UpgradeCard card = upgradeCard(parent, std::move(name), line);
  auto& item = card.root.add<GarageItemUpgrade>();
  // Moves the list out of `card`, so the pips are to be reached through the item from here on.
  item._listUpgradeLvl = std::move(card.pips);
  item._btnBuy = card.buy;
  item._txtLvlUpgrage = card.level;
  item._txtPrice = card.buy.label;
  // The grey plate has a label of its own and covers the button's, so a new price has to be
  // written to both.
  item._txtPriceInactive = card.tooDear.label;
  item.greyPlate = card.tooDear.root;
  item._objTextMax = card.maximum;
  return item;
}

GarageItemTuningOrDecals& addSlot(Object& shelf, std::string name) {
  Object& card = panel(shelf, std::move(name), sized({176, kShelfHeight}), "ui_card");
  auto& slot = card.add<GarageItemTuningOrDecals>();
  // The worn state's background, which the animator fades. It is made before the glow and the
  // picture so that it lies behind them.
  Object& lit = image(card, "lit", stretch(), "ui_card_done").object();
  image(card, "glow", top({0, 0}, {170, 112}), "ui_glow", kPale.withAlpha(0.55f)).mode = Image::Mode::Stretch;
  slot._ico = image(card, "_ico", top({0, 14}, {148, 84}), {});

  const Place foot = bottom({0, 10}, {152, 62});
  slot._btnBuy = imageButton(card, "_btnBuy", foot);
  slot._btnBuy->sinks = true;
  Object& button = slot._btnBuy->object();
  // This plate, the grey one and `_txtEqiped2` cover the same button, so one of the three should
  // show at a time. `_txtEqiped` lies on the card instead and can stand in for the whole button.
  const Plate price = plate(button, "plate", stretch(), "ui_button_amber", verbatim("0"), "icon_coin");
  const Plate tooDear = plate(button, "greyPlate", stretch(), "ui_button_disabled", verbatim("0"), "icon_coin");
  const Plate worn = plate(card, "_txtEqiped", foot.inset(0, 2), "ui_counter", "FITTED");
  worn.label.setColor(kGreen);
  slot.plate = price.root;
  slot._txtPrice = price.label;
  slot.greyPlate = tooDear.root;
  slot._txtPriceIncative = tooDear.label;
  slot._txtEqiped = worn.root;
  slot._txtEqiped2 = plate(button, "_txtEqiped2", stretch(), "ui_button_green", "FIT").root;

  // `dark` has single keys at 0 and so takes effect at once. It also sets the picture's scale back
  // to 1, in case `lighting` was cut off during its bounce from 1.3.
  Clip dark, lighting;
  addFade(dark, lit, {{0, 0}});
  addFade(lighting, lit, {{0, 0}, {0.2f, 1}}).scale(slot._ico->object(), {{0, 1.3f}, {0.3f, 1, Ease::OutBack}});
  // The flag holds the lasting state, and the trigger sends the slot back to "plain" from any
  // state. If the flag is still set at that point, "plain" leads straight on to "worn" and the
  // lighting plays again.
  slot._anim = card.add<Animator>()
                   .addState("plain", dark.scale(slot._ico->object(), {{0, 1}}))
                   .addState("worn", lighting)
                   .addTransition(Animator::kAnyState, "plain", {.trigger = GarageItemTuningOrDecals::isnt_active})
                   .addTransition("plain", "worn", {.flagSet = GarageItemTuningOrDecals::is_active})
                   .addTransition("worn", "plain", {.flagClear = GarageItemTuningOrDecals::is_active});
  return slot;
}

/// Dims the decal tab of a truck that takes none.
void addBarredState(Animator& tab) {
  // Extends the animator that `tab` has made and relies on its state "off", the one way into
  // "barred". A tab that is switched on must therefore go off before it dims. "freed" is a stop on
  // the way back: it restores the opacity from 0.4 to 1, then passes to "off" when its clip ends.
  Clip barred, free;
  tab.addState("barred", addFade(barred, tab.object(), {{0, 0.4f}}))
      .addState("freed", addFade(free, tab.object(), {{0, 1}}))
      .addTransition("off", "barred", {.flagSet = "is_INACTIVE"})
      .addTransition("barred", "freed", {.flagClear = "is_INACTIVE"})
      .addTransition("freed", "off", {.clipFinished = true});
}

void addShelf(NewGarageController& garage, Object& band) {
  garage._btnTuning = tab(band, "_btnTuning", topLeft({0, 2}, {216, 84}), "TUNING", "garage_saw");
  garage._btnDecals = tab(band, "_btnDecals", bottomLeft({0, 2}, {216, 84}), "DECALS", "garage_paint");
  // The animators come with the tabs, so the tabs have to be made first.
  garage._animTuning = garage._btnTuning->object().get<Animator>();
  garage._animDecals = garage._btnDecals->object().get<Animator>();
  addBarredState(*garage._animDecals);

  // Wide enough for four slots: 4 * 176 + 3 * 6 = 722. It starts 8 to the right of the tabs, which
  // are 216 wide. A fifth slot would need a wider band here and in `buildGarage`.
  Object& shelves = box(band, "shelves", leftBand(224, 722));
  Object& parts = row(shelves, "parts", stretch(), 6);
  garage._itemTuning1 = addSlot(parts, "_itemTuning1");
  garage._itemTuning2 = addSlot(parts, "_itemTuning2");
  garage._itemTuning3 = addSlot(parts, "_itemTuning3");
  garage._itemTuning4 = addSlot(parts, "_itemTuning4");
  Object& decals = row(shelves, "decals", stretch(), 6);
  garage._itemDecal1 = addSlot(decals, "_itemDecal1");
  garage._itemDecal2 = addSlot(decals, "_itemDecal2");
  garage._itemDecal3 = addSlot(decals, "_itemDecal3");
  garage._itemDecal4 = addSlot(decals, "_itemDecal4");

  constexpr Vec2 kLowered{0, -60};
  // Parts and decals lie in the same place. The clip starts with the decals up, has them faded out
  // and 60 lower at 0.1, and raises the parts from there until 0.2, so the two rows are never seen
  // together.
  Clip swap;
  addFade(swap, decals, {{0, 1}, {0.1f, 0}}).position(decals, {{0, {0, 0}}, {0.1f, kLowered}});
  addFade(swap, parts, {{0.1f, 0}, {0.2f, 1}}).position(parts, {{0.1f, kLowered}, {0.2f, {0, 0}}});
  garage._animSwapTuningDecals = shelves.add<Animator>().addSwitch("tuning", swap);
}

void addRaceButtons(NewGarageController& garage, Object& band) {
  Object& group = box(band, "raceButtons", sized({296, 124}));
  garage._btnRace = button(group, "_btnRace", stretch(), Tone::Green, "RACE", "icon_flag");
  garage._btnRaceAds = button(group, "_btnRaceAds", stretch(), Tone::Green, "RACE", "icon_video");
  // The two buttons also lie in the same place, so whichever of them is on offer answers to
  // Return.
  garage._btnRace->key = garage._btnRaceAds->key = Key::Return;
}

void addTruck(NewGarageController& garage, Object& parent) {
  // Puts the truck's floor at `kLiftHeight`. If the floor's share were 0.06, the middle would be
  // -140 + 0.44 * 400 = 36, the lower edge 36 - 200 = -164, and the floor 24 above that, at -140.
  const float middle = kLiftHeight + (0.5f - kShowroomFloor) * kTruckView.y;
  showroomView(parent, "truck", centre({0, middle}, kTruckView));
  garage._txtNamecar = header(parent, "_txtNamecar", truckNamePlace(), verbatim(""));
  garage._txtDamageRocket = counter(parent, "_txtDamageRocket", centre({-240, 238}, {124, 50}), "garage_rockets");
  // Found by the structure that `counter` builds: the label's parent is the pill, and the pill has
  // a child named "icon". A change of either there breaks this line.
  garage._imgRocketIco = garage._txtDamageRocket->object().parent()->child("icon")->get<Image>();
  garage._txtDamageRam = counter(parent, "_txtDamageRam", centre({256, 238}, {124, 50}), "garage_ram");
  // Both figures are the harm that the truck does, and the race's rocket counter is another figure.
  label(parent, "rocketDamage", centre({-240, 200}, {124, 24}), "DAMAGE", kHeading.sized(20));
  label(parent, "ramDamage", centre({256, 200}, {124, 24}), "DAMAGE", kHeading.sized(20));
  garage._btnLeftScroll =
      iconButton(parent, "_btnLeftScroll", centre({-286, 150}, {72, 76}), Tone::Blue, "icon_arrow_left");
  garage._btnRightScroll =
      iconButton(parent, "_btnRightScroll", centre({286, 150}, {72, 76}), Tone::Blue, "icon_arrow_right");
  garage._btnLeftScroll->key = Key::Left;
  garage._btnRightScroll->key = Key::Right;
}

void buildGarage(Object& root) {
  auto& garage = root.add<NewGarageController>();
  // Made first, so that the room lies behind everything else.
  workshopRoom(root);
  addTruck(garage, root);

  // The truck, its name and the scroll buttons stay on the root and so do not slide with this box.
  Object& controls = box(root, "controls");
  garage._anim = slideIn(root, controls, {0, -90});
  // The place of a card follows from its `UpgradeLine`, so the order of these calls does not
  // matter. `_itemArmorTutorial` stays empty in this pane.
  garage._itemEngine = addLine(controls, "_itemEngine", UpgradeLine::Engine);
  garage._itemNitro = addLine(controls, "_itemNitro", UpgradeLine::Nitro);
  garage._itemArmor = addLine(controls, "_itemArmor", UpgradeLine::Armor);
  garage._itemRocket = addLine(controls, "_itemRocket", UpgradeLine::Weapons);
  garage._itemWheels = addLine(controls, "_itemWheels", UpgradeLine::Wheels);
  garage._itemAbsorbers = addLine(controls, "_itemAbsorbers", UpgradeLine::Absorbers);

  // Without a race to start, the row puts the shelf in the middle.
  Object& band = row(controls, "band", centre({0, -264}, {1256, kShelfHeight}), 14);
  // 224 + 722 = 946 is the shelf's width. With the gap of 14 and the race buttons' 296 it fills
  // the band's 1256 exactly.
  addShelf(garage, box(band, "shelf", sized({946, kShelfHeight})));
  addRaceButtons(garage, band);
}

const Registration registration([] { registerTemplate("pane_garage", buildGarage); });

} // namespace
} // namespace rivet
