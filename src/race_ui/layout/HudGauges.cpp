/*
 * Builds the readouts of the HUD: plates with numbers, the health and turbo gauges, and the
 * progress rail with its pins. Each builder makes the pictures and then hands the parts that
 * change to the component that drives them: the view, LablesControll or CarsPositionsControll. The
 * readouts near the pause button carry ClearOfThumbs, so that they give way to it.
 */
#include "race_ui/InterfaceView.h"
#include "race_ui/LablesControll.h"
#include "race_ui/controls/ClearOfThumbs.h"
#include "race_ui/display/CarsPositionsControll.h"
#include "race_ui/layout/RaceInterface.h"

namespace rivet {
namespace {

using namespace ui;

constexpr float kPlateHeight = 48;
// Ends at 4 + 50 = 54, where the number on a plate begins. It is 2 taller than the plate and so
// stands out slightly.
const Place kPlateIcon = left({4, 1}, {50, 50});

/// A number on a see-through plate, which is "<name>_plate", with room for an icon.
Label& addPlate(Object& parent, const std::string& name, Place place, std::string icon) {
  // The label keeps the plain name and the picture around it takes the suffix, so the plate is
  // reached as the label's parent. With no icon name the room for one stays free.
  Object& plate = image(parent, name + "_plate", place, "hud_plate").object();
  if (!icon.empty())
    image(plate, "icon", kPlateIcon, std::move(icon));
  return label(plate, name, stretch(54, 4, 10, 4), verbatim("0"), kNumber.sized(32));
}

Image& addGauge(Object& parent, const std::string& name, Place place, std::string icon, Color color) {
  Object& frame = image(parent, name + "_frame", place, "hud_gauge").object();
  Image& fill = image(frame, name, stretch().inset(10, 9), "hud_gauge_fill", color);
  image(frame, "icon", at({0, 0.5f}, {-14, 0}, {46, 46}), std::move(icon));
  return fill;
}

/// A pin that slides along the whole of its parent. The player's has the filled part of the rail behind it.
Slider& addThumb(Object& parent, std::string name, bool player) {
  // The thumb object spans its parent and stays put; the pin inside it is the slider's knob and
  // does the moving.
  const auto build = [player](Object& thumb) {
    auto& slider = thumb.add<Slider>();
    if (player)
      slider.fill = image(thumb, "pbr", stretch().inset(-4, 0), "ui_bar_fill", kGold);
    const Vec2 size = player ? Vec2{48, 60} : Vec2{38, 48};
    // Raised by half its own height, so that the pin stands on the middle of the rail: 30 for the
    // player's, 24 for a rival's.
    Object& pin = box(thumb, "pin", at({0, 0.5f}, {0, size.y / 2}, size));
    slider.knob = pin.get<Box>();
    auto& holder = thumb.add<CarsPositionsEnemyHolder>();
    holder.ObjAlive = image(pin, "ObjAlive", stretch(), player ? "hud_marker_player" : "hud_marker_enemy").object();
    holder.ObjDead = image(pin, "ObjDead", stretch(), "hud_marker_dead").object();
    // Both pictures fill the same pin, so the state is set once the holder has the two of them.
    holder.SetAlive();
    // Comes after the knob and the fill are assigned, so that both start from 0.
    slider.setValue(0);
  };
  return *parent.addChild(std::move(name), build).get<Slider>();
}

} // namespace

void addLabels(Object& panel, InterfaceView& view) {
  view.positionLable = addPlate(panel, "positionLable", topLeft({16, 14}, {136, kPlateHeight}), "icon_cup");
  view.Coin = addPlate(panel, "Coin", topLeft({160, 14}, {150, kPlateHeight}), "icon_coin");
  view.timeLabel = addPlate(panel, "timeLabel", top({0, 90}, {130, kPlateHeight}), "icon_clock");
  // Has no fixed icon, because the one shown depends on the kind of mission; the candidates are
  // stacked in the same spot below.
  view.MissionProgressLabel = addPlate(panel, "MissionProgressLabel", topLeft({16, 70}, {220, kPlateHeight}), {});

  Object& plate = *view.MissionProgressLabel->object().parent();
  image(plate, "star", at({1, 0.5f}, {-2, 0}, {34, 34}), "icon_star");
  Object& icons = box(plate, "MissionProgressIcon", kPlateIcon);
  // Names each object after its sprite and hides it, so that no icon shows until one is picked.
  const auto icon = [&icons](const char* sprite) -> Object& {
    return hidden(image(icons, sprite, stretch(), sprite).object());
  };
  // Designated initialisers have to follow the order in which the struct declares its members, so
  // a new icon goes in at the matching position.
  view.MissionProgressIcon = {.Coins = icon("icon_coin"),
                              .Flips = icon("icon_flip"),
                              .Kills = icon("icon_skull"),
                              .Place = icon("icon_flag"),
                              .Time = icon("icon_clock"),
                              .Ram = icon("garage_ram"),
                              .Obstacles = icon("icon_target"),
                              .WinRaces = icon("icon_cup")};
}

void addGauges(Object& panel) {
  Object& group = box(panel, "gauges");
  auto& gauges = group.add<LablesControll>();
  // Left of the pause button, and under it.
  Object& beside = box(group, "beside");
  // Two boxes are needed because they give way in different directions, this one to the left and
  // the other downwards.
  beside.add<ClearOfThumbs>(Vec2{-kPauseReach.x, 0});
  Object& below = box(group, "below");
  below.add<ClearOfThumbs>(Vec2{0, -kPauseReach.y});
  // The column runs down without overlap: health from 14 to 50, turbo from 56 to 92, and the
  // rockets from 100.
  gauges.HealthSlider = addGauge(beside, "HealthSlider", topRight({106, 14}, {210, 36}), "icon_heart", kRed);
  gauges.TurboSlider = addGauge(beside, "TurboSlider", topRight({106, 56}, {210, 36}), "icon_turbo", kBlue);
  gauges.RocketsLable = addPlate(below, "RocketsLable", topRight({16, 100}, {116, kPlateHeight}), "icon_rocket");
}

void addProgressBar(Object& panel) {
  Object& rail = image(panel, "progress", top({-10, 58}, {470, 20}), "hud_track").object();
  // Half as far as the gauges beside the pause button, which keeps it clear of both them and the counters.
  rail.add<ClearOfThumbs>(Vec2{-kPauseReach.x / 2, 0});
  // The pins are sliders used purely as a display, so input is turned off for the rail.
  rail.add<Group>().takesInput = false;
  image(rail, "finish", at({1, 0.5f}, {8, 22}, {48, 60}), "hud_marker_finish");
  // The insets leave 470 - 18 = 452 for the pins to travel, inside the ends of the track.
  Object& thumbs = box(rail, "thumbs", stretch().inset(9, 4));
  auto& bar = rail.add<CarsPositionsControll>();
  // Added before the player's, so that the player's pin is drawn on top where the two meet.
  bar._enemySlider = addThumb(thumbs, "_enemySlider", false);
  bar._progressSlider = addThumb(thumbs, "_progressSlider", true);
}

} // namespace rivet
