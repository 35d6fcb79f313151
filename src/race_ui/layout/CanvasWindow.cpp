/*
 * Builds the canvas of race windows (backdrop, booster offer, pause and results) and the pieces
 * they are put together from. CanvasWindows on the root is handed the backdrop and the pause and
 * results controllers. The helpers for the frame, the postcard, the goal lines and the pop-in
 * effect stand outside the unnamed namespace, so other layouts can share them; the pause window
 * here is put together from the first three.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Catalogue.h"
#include "race_ui/layout/RaceInterface.h"
#include "race_ui/windows/CanvasWindows.h"
#include "race_ui/windows/NewPauseController.h"
#include "race_ui/windows/NewResultsController.h"

namespace rivet {
namespace {

using namespace ui;

void buildRaceWindows(Object& root) {
  root.add<Canvas>(kRaceWindowsOrder);
  auto& host = root.add<CanvasWindows>();
  // Made before the windows, so that it lies behind them, and at full opacity, so that it covers
  // the race entirely.
  host.DefaultWindow = tint(root, "DefaultWindow", kDim.withAlpha(1)).object();
  addBoosterOffer(root, host);
  host._newPauseController = addPauseWindow(root);
  host._newResultsController = addResultWindow(root);
}

const Registration registration([] { registerTemplate("CanvasWindow", buildRaceWindows); });

} // namespace

Window raceWindow(Object& root, Vec2 size, const Words& title) {
  const Window frame = window(root, size, title);
  // A reference into the panel's Box, so that the assignment moves the panel itself. A copy would
  // leave the window where it was; the shift is 36 downwards.
  Place& place = frame.panel.get<Box>()->place;
  place = place.moved({0, -36});
  return frame;
}

// The pictures of the mission are added after those of the location and so are drawn over them.
// The three lists go to the LevelPostcard part of whichever controller is passed in.
void addPostcard(Object& parent, Place place, LevelPostcard& postcard) {
  Object& card = box(parent, "postcard", place);
  postcard.LocationsImages = addLocationPictures(card, "LocationsImages");
  postcard.MissionImages = addMissionPictures(card, "MissionImages");
  postcard.MissionImagesNEW = addMissionPictures(card, "MissionImagesNEW");
}

// Returns the label, whose parent is the inset panel. To hide a whole line, icon included, switch
// off that parent rather than the label. The text starts at 80, which is 12 + 56 for the icon and
// 12 of gap.
Label& goalLine(Object& parent, const std::string& name, Place place, std::string icon, const Words& words) {
  Object& line = panel(parent, name + "_line", place, "ui_panel_inset");
  image(line, "icon", left({12, 0}, {56, 56}), std::move(icon));
  return label(line, name, stretch(80, 6, 12, 6), words, kBody.left());
}

// Returns the object it was given, so that a call can be wrapped around the making of it.
Object& popIn(Object& object) {
  animate(object, Clip().scale(object, {{0, 0.3f}, {0.25f, 1, Ease::OutBack}}));
  return object;
}

// The controller sits on an outer box and the window is a hidden child of it, so that hiding the
// window does not switch off the controller too.
NewPauseController& addPauseWindow(Object& parent) {
  auto& pause = box(parent, "pause").add<NewPauseController>();
  pause._objPauseWindow = hidden(box(pause.object(), "_objPauseWindow"));
  const Window frame = raceWindow(*pause._objPauseWindow, {920, 510}, "Pause");
  pause.Anim = frame.animator;
  pause.LocationText = label(frame.body, "LocationText", topBand(0, 48), {}, kHeading.sized(34).coloured(kGold));
  addPostcard(frame.body, topLeft({0, 58}, {428, 241}), pause);

  // Room for two lines at a time: 114 + 13 + 114 = 241, the height of the postcard beside it. Four
  // are made, so the unused ones have to be hidden for the column to fit.
  Object& goals = column(frame.body, "goals", topRight({0, 58}, {402, 241}), 13);
  const Place line = sized({402, 114});
  pause.CUPText = goalLine(goals, "CUPText", line, "icon_cup", "WinTheRace");
  pause.STARText = goalLine(goals, "STARText", line, "icon_star");
  pause.chalngesssTEXTpause2 = goalLine(goals, "chalngesssTEXTpause2", line, "icon_missions");
  pause.chalngesssTEXTpause = goalLine(goals, "chalngesssTEXTpause", line, "icon_target");
  pause.chalngesssTEXTpause->style = kNumber.sized(42).left();
  // The whole line rather than its text, so that the icon and the panel come and go with it.
  pause.ChalengsPause = pause.chalngesssTEXTpause->object().parent();
  pause.ChalengsPause2 = pause.chalngesssTEXTpause2->object().parent();

  Object& buttons = row(frame.body, "buttons", bottomBand(0, 92));
  pause.PauseLevels = button(buttons, "PauseLevels", sized({216, 88}), Tone::Red, "Levels", "icon_map");
  // Both restart buttons fill this one box, so that the row keeps its spacing whichever of them
  // shows. They answer to the same key as well.
  pause.BgRestart = box(buttons, "BgRestart", sized({280, 88}));
  pause.PauseRestert = button(*pause.BgRestart, "PauseRestert", stretch(), Tone::Amber, "Restart", "icon_fuel");
  pause.PauseRestertADS = button(*pause.BgRestart, "PauseRestertADS", stretch(), Tone::Blue, "Restart", "icon_video");
  pause.Pauseresume = button(buttons, "Pauseresume", sized({320, 88}), Tone::Green, "Resume", "icon_play");
  pause.PauseLevels->key = Key::M;
  pause.PauseRestert->key = pause.PauseRestertADS->key = Key::R;
  pause.Pauseresume->key = Key::Return;
  return pause;
}

} // namespace rivet
