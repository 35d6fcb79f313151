/*
 * Builds the briefing window for a level and hands its parts to NewBriefingWindow, which works
 * them from then on. The frame and the sheet with its banner, pictures and goals come from
 * mapWindow and LevelSheet; the code here fills the sheet's stage with a nameplate, a showroom for
 * the truck and two arrows, then asks the sheet for the garage and race buttons. No level is
 * filled in yet: labels made without words stay blank until a controller writes to them.
 */
#include "app/language/interfacesLocalizator.h"
#include "engine/animation/Animator.h"
#include "map/MapUIView.h"
#include "map/layout/MapKit.h"
#include "map/layout/MapParts.h"
#include "map/widgets/ItemRestorFuel.h"
#include "map/widgets/PushBtn.h"
#include "race_ui/ChangeColorForBriffWindow.h"
#include "race_ui/NewBriefingWindow.h"

namespace rivet {
namespace {

using namespace ui;

Button& addArrow(Object& stage, std::string name, Place place, const char* icon, Key key) {
  Button& arrow = iconButton(stage, std::move(name), place, Tone::Steel, icon);
  arrow.key = key;
  arrow.object().add<PushBtn>();
  return arrow;
}

void addFuelCan(Object& nameplate) {
  Object& plate = box(nameplate, "fuelCan", right({8, 0}, {150, 52}));
  auto& can = plate.add<ItemRestorFuel>();
  // The picture ends at 4 + 48 = 52, which is where the words begin. The timer and the "TankFull"
  // label share that one place, so they would overprint each other if both were on.
  const Place picture = left({4, 0}, {48, 48});
  const Place words = stretch(52, 6, 10, 6);
  image(plate, "empty", picture, "shop_jerrycan_empty");
  // Lies exactly over the empty can and fills upwards, so that the empty one shows through above
  // the level.
  can._imgFill = image(plate, "full", picture, "shop_jerrycan_full");
  can._imgFill->fill = Image::Fill::Upwards;
  can._txtTimer = label(box(plate, "timer", words), "_txtTimer", stretch(), {}, kNumber.sized(26));
  can._txtFull = label(plate, "_txtFull", words, "TankFull", kHeading.sized(24).coloured(kGreen));
}

void addTint(Object& root, Image& banner) {
  auto& colours = root.add<ChangeColorForBriffWindow>();
  colours.ForLevel = Color::hex(0x3d9be8);
  colours.ForArena = Color::hex(0x9a52e8);
  colours.ForBoses = Color::hex(0xe8402f);
  colours.ForChelendg = Color::hex(0xe8a02f);
  banner.object().add<ChangeColorForBriffWindowTrigger>();
}

} // namespace

void buildBriefing(Object& root, MapUIView& frame) {
  const Window window = mapWindow(root, LevelSheet::kWindowSize);
  const LevelSheet sheet(window.body);
  auto& briefing = root.add<NewBriefingWindow>();
  // The map's frame and the briefing are each given the other, so that either can reach its
  // counterpart.
  frame._newBriefing = briefing;
  briefing._mapUI = frame;
  briefing._animGlobal = window.animator;
  briefing._localizator = root.add<interfacesLocalizator>();
  briefing.locationName = sheet.title;
  briefing._listLocationImages = sheet.locationPictures;
  briefing._missionImages1_4 = sheet.storyPictures;
  briefing._missionImages5_5 = sheet.tournamentPictures;
  briefing._txtCupText = sheet.cup.text;
  briefing._txtStarText = sheet.star.text;
  briefing.cupWon = sheet.cup.won;
  briefing.starWon = sheet.star.won;
  addTint(root, *sheet.banner);

  Object& stage = *sheet.stage;
  Object& nameplate = image(stage, "nameplate", topBand(0, 64), "ui_card").object();
  showroomView(stage, "showroom", sheet.truckPlace);
  // The right margin of 170 keeps a long name off the fuel can, which takes up 8 + 150 = 158 from
  // that edge and so leaves a gap of 12.
  briefing.truckName =
      label(nameplate, "truckName", stretch(24, 8, 170, 10), {}, kTitle.sized(34).coloured(kGold).left());
  addFuelCan(nameplate);
  briefing._btnLeft = addArrow(stage, "_btnLeft", left({8, -20}, {64, 84}), "icon_arrow_left", Key::Left);
  briefing._btnRight = addArrow(stage, "_btnRight", right({8, -20}, {64, 84}), "icon_arrow_right", Key::Right);

  briefing._btnGarage = sheet.addSideButton("_btnGarage", "GARAGE", "icon_wrench");
  // Hangs on the garage button, which therefore has to be made first.
  briefing._objNotifi = badge(briefing._btnGarage->object(), "_objNotifi").object();
  briefing._btnRace = sheet.addRaceButton("_btnRace", false);
  briefing._btnRaceADS = sheet.addRaceButton("_btnRaceADS", true);
}

} // namespace rivet
