/*
 * Builds the missions pane: a column of three daily cards beside a weekly prize card, with a prize
 * show over both. The code lays out objects and stores handles to them, while figures start at 0
 * and the condition text starts empty, to be filled later through those handles.
 * buildMissionsWindow makes the frame and the controller first, because both halves write their
 * handles into that controller. Each daily card also carries its own NewMissionItem, which points
 * back to the controller.
 */
#include "app/layout/OpeningKit.h"
#include "engine/core/Catalogue.h"
#include "engine/ui/Rays.h"
#include "map/MapPanel.h"
#include "map/layout/MapKit.h"
#include "race_ui/RacePictures.h"
#include "rewards/NewMissionController.h"
#include "rewards/PrizeShow.h"
#include "rewards/layout/RewardKit.h"
#include "rewards/missions/NewMissionItem.h"

namespace rivet {
namespace {

using namespace ui;

// Serves both as the width of the daily half and as the width of a card, so the cards fill their
// column from edge to edge.
constexpr float kDailyWidth = 838;
constexpr Vec2 kRow{kDailyWidth, 150};
// Dark enough to read white figures on.
constexpr Color kMissionBar = Color::hex(0x4fa82a);
constexpr Color kCrystalBar = Color::hex(0x1f8fd0);

/// "12 / 40" on a bar.
void addFraction(Image& bar, Handle<Label>& have, std::string haveName, Handle<Label>& need, std::string needName) {
  // The line hangs on the parent of the bar's image, not on the image itself, so it is a sibling
  // that comes after the fill. Its three parts read in the order in which they are added.
  Object& line = row(*bar.object().parent(), "fraction", stretch(), 5);
  const auto add = [&line](std::string name, std::string text) -> Label& {
    Label& part = label(line, std::move(name), sized({100, 30}), verbatim(std::move(text)), kNumber.sized(22));
    // Lets a part take the width of its text instead of the 100 given above, so the figures stay
    // close to the slash whatever their length.
    part.hugsText = true;
    return part;
  };
  have = add(std::move(haveName), "0");
  add("of", "/");
  need = add(std::move(needName), "0");
}

// Puts the item on the card and fills its handles from top to bottom of the function. Later
// children lie over earlier ones, so the done background comes first and the tick last.
NewMissionItem& addRow(Object& list, std::string name, const Words& difficulty, Color color,
                       NewMissionController& window) {
  Object& card = panel(list, std::move(name), sized(kRow), "ui_card");
  auto& item = card.add<NewMissionItem>();
  item._missionController = window;
  Object& doneCard = image(card, "doneCard", stretch(), "ui_card_done").object();

  const Place postcard = left({14, 2}, {212, 119});
  item._listLocationBack = addLocationPictures(card, "_listLocationBack", postcard);
  Object& pictures = box(card, "_listMissionType", postcard);
  // The position in this array becomes the index in _listMissionType: coins 0, flips 1, place 2,
  // kills 3. Reordering the sprites changes which picture an index picks.
  for (const char* sprite : {"mission_coins", "mission_flips", "mission_place", "mission_kills"})
    item._listMissionType.push_back(image(pictures, sprite, stretch(20, 10, 20, 6), sprite).object());

  label(card, "difficulty", topLeft({240, 14}, {290, 26}), difficulty, kHeading.sized(20).coloured(color).left());
  item._txtCondition = label(card, "_txtCondition", topLeft({240, 40}, {290, 52}), verbatim(""), kBody.left());
  item._sldProgres = progressBar(card, "_sldProgres", bottomLeft({238, 22}, {284, 32}), kMissionBar);
  // Needs _sldProgres to be set already, since the handle is dereferenced here.
  addFraction(*item._sldProgres, item._txtProgressHave, "_txtProgressHave", item._txtProgressNeed, "_txtProgressNeed");

  Object& rewards = image(card, "rewards", right({182, 2}, {124, 108}), "ui_panel_inset").object();
  const TextStyle number = kNumber.sized(26);
  item._txtRewardCount =
      amount(rewards, "_txtRewardCount", topBand(12, 40).inset(6, 0), "icon_coin", number.coloured(kGold));
  item._txtRewardCrystalCount =
      amount(rewards, "_txtRewardCrystalCount", bottomBand(12, 40).inset(6, 0), "icon_crystal", number);

  // Both buttons share this one place. It reaches 14 + 160 = 174 from the right edge, and the
  // rewards box begins at 182, which leaves a gap of 8.
  const Place action = right({14, 0}, {160, 80});
  item._btnStart = button(card, "_btnStart", action, Tone::Blue, "Go", "icon_video");
  item._btnTake = button(card, "_btnTake", action, Tone::Green, "TAKE");
  keepPulsing(item._btnTake->object());
  // The background and the tick go into one list, so a finished card can switch both together. The
  // tick is centred 50 + 44 = 94 from the right edge, the same as the buttons at 14 + 80.
  item._listObjCompleate = {doneCard, image(card, "done", right({50, 2}, {88, 88}), "db_checkpoint_green").object()};
  return item;
}

void addDailyMissions(Object& side, NewMissionController& window) {
  label(side, "title", topLeft({6, 4}, {330, 52}), "DAILY MISSIONS", kHeading.sized(32).left());
  window._txtDailyTimer = counter(side, "_txtDailyTimer", topRight({272, 6}, {206, 48}), "icon_clock");
  window._btnRefreshDailyMissions =
      button(side, "_btnRefreshDailyMissions", topRight({0, 0}, {256, 64}), Tone::Steel, "NEW MISSIONS", "icon_video");
  // The list starts 72 below the top: 64 for the refresh button and 8 of space.
  Object& list = column(side, "missions", stretch(0, 72, 0, 0), 8);
  window.Day1 = addRow(list, "Day1", "EASY", kGreen, window);
  window.Day2 = addRow(list, "Day2", "MEDIUM", kGold, window);
  window.Day3 = addRow(list, "Day3", "HARD", Color::hex(0xff9a88), window);
}

void addWeeklyPrize(Object& card, NewMissionController& window) {
  label(card, "title", topBand(20, 44).inset(20, 0), "WEEKLY PRIZE", kHeading.coloured(kGold));
  window._txtWeeklyTimer = counter(card, "_txtWeeklyTimer", top({6, 72}, {222, 48}), "icon_clock");
  addRays(card, top({0, 100}, {290, 290}), kGold.withAlpha(0.7f));
  // Both sprite names are kept on the controller so that the picture can be swapped later; the
  // first is also the one shown from the start.
  window._sprRhino = "portrait_truck_5";
  window._sprAfterRhino = "reward_chest_open";
  window._imgWeekly = image(card, "_imgWeekly", top({0, 136}, {272, 204}), window._sprRhino);
  window._txtWeeklyWin =
      amount(card, "_txtWeeklyWin", topBand(326, 46).inset(20, 0), "icon_coin", kNumber.coloured(kGold));

  window._sldWeeklyProgress = progressBar(card, "_sldWeeklyProgress", bottom({12, 120}, {236, 36}), kCrystalBar);
  addFraction(*window._sldWeeklyProgress, window._txtHaveCrystal, "_txtHaveCrystal", window._txtNeedCrystal,
              "_txtNeedCrystal");
  // Sits over the left end of the bar. The bar is 236 wide and centred at 12, so it begins at 12 -
  // 118 = -106, and the crystal is centred at -108.
  image(card, "crystal", bottom({-108, 110}, {58, 58}), "icon_crystal");
  // The button covers the hint when it comes.
  label(card, "hint", bottom({0, 32}, {240, 66}), "WeeklyHint", kNote.sized(21).coloured(kWhite));
  window._btnTakeWeeklyMission = button(card, "_btnTakeWeeklyMission", bottom({0, 20}, {260, 86}), Tone::Green, "TAKE");
}

void buildMissionsWindow(Object& root) {
  const Window frame = mapWindow(root, {1230, 612});
  auto& window = root.add<NewMissionController>();
  // The MapPanel is fetched from root rather than added here, so this must stay after the
  // mapWindow call.
  window.panel = root.get<MapPanel>();
  addDailyMissions(box(frame.body, "daily", leftBand(0, kDailyWidth)), window);
  addWeeklyPrize(panel(frame.body, "weekly", rightBand(0, 304), "ui_card_special"), window);
  // Goes on the frame's panel after both halves, so that it covers the two of them.
  window.prize = addPrizeShow(frame.panel, "prize");
}

const Registration registration([] { registerTemplate("pane_missions", buildMissionsWindow); });

} // namespace
} // namespace rivet
