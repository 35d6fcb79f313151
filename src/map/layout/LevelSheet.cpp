/*
 * Lays out the sheet that presents one level: banner, postcard and goals on the left, the truck's
 * stage and a row of buttons on the right. The constructor builds the fixed parts and leaves the
 * title and the goals' texts empty. The two `add` methods then append to the row it made, so the
 * buttons stand in the order of the calls.
 */
#include "app/GameEnergyLogic.h"
#include "map/layout/MapKit.h"
#include "map/layout/MapParts.h"

namespace rivet {
namespace {

using namespace ui;

constexpr float kLeftWidth = 520;
constexpr float kButtonHeight = 96;
/// Sets the workshop back behind the truck.
constexpr Color kDimmed = Color::hex(0x9aa0b8);

// `gap` is the distance from the bottom. Rows are 72 high, so the star at 0 and the cup at 80
// leave 8 between them. The check mark starts hidden.
LevelSheet::Goal addGoal(Object& parent, const std::string& name, float gap, const char* icon) {
  Object& line = panel(parent, name + "_row", bottomBand(gap, 72), "ui_card");
  Object& won = image(line, "won", right({14, 0}, {44, 44}), "icon_check").object();
  won.setActive(false);
  return {image(line, "icon", left({14, 0}, {54, 54}), icon),
          label(line, name, stretch(80, 6, 62, 6), {}, kBody.left()), won};
}

} // namespace

LevelSheet::LevelSheet(Object& body) {
  Object& level = box(body, "level", leftBand(0, kLeftWidth));
  banner = image(level, "banner", topBand(0, 56), "ui_bar_fill", kBlue);
  title = label(banner->object(), "title", stretch(20, 4, 20, 4), {}, kTitle.sized(36));
  // Sixteen by nine: a width of 520 gives a height of 292.5. All three sets of pictures share this
  // place.
  const Place postcard = topBand(64, kLeftWidth * 9 / 16);
  locationPictures = addLocationPictures(level, "locations", postcard);
  storyPictures = addMissionPictures(level, "missions", postcard);
  tournamentPictures = addMissionPictures(level, "tournamentMissions", postcard);
  cup = addGoal(level, "_txtCupText", 80, "icon_cup");
  star = addGoal(level, "_txtStarText", 0, "icon_star");

  Object& truck = box(body, "truck", stretch(kLeftWidth + 20, 0, 0, 0));
  // The bottom inset of 96 + 14 keeps the stage clear of the button row.
  stage = panel(truck, "stage", stretch(0, 0, 0, kButtonHeight + 14), "ui_panel_inset");
  Object& inside = box(*stage, "inside", stretch(5));
  // Cuts off the backdrop, which at 1260 by 720 is larger than the stage.
  inside.add<Mask>();
  image(inside, "garage", bottom({0, -180}, {1260, 720}), "garage_backdrop", kDimmed);
  truckPlace = bottomBand(32, 350).inset(5, 0);
  buttons = row(truck, "buttons", bottomBand(0, kButtonHeight), 14);
}

Button& LevelSheet::addSideButton(std::string name, const char* textKey, std::string icon) const {
  Button& side = button(*buttons, std::move(name), sized({230, kButtonHeight}), Tone::Blue, textKey, std::move(icon));
  side.label->style.size = 28;
  return side;
}

Button& LevelSheet::addRaceButton(std::string name, bool forVideo) const {
  Button& race =
      button(*buttons, std::move(name), sized({304, kButtonHeight}), Tone::Green, "RACE", forVideo ? "icon_video" : "");
  race.key = Key::Return;
  if (!forVideo) {
    // Frees 100 units on the right of the label for the fuel price, which is 88 wide. A race for a
    // video shows no price and keeps the label's full width.
    race.label->object().get<Box>()->place = stretch(0, 0, 100, 0);
    amount(*race.label->object().parent(), "cost", sized({88, 50}), "icon_fuel")
        .setNumber(GameEnergyLogic::instance().GetEachStart());
  }
  return race;
}

} // namespace rivet
