#pragma once

#include "engine/ui/Kit.h"

// The parts of the templates "CanvasHUD" and "CanvasWindow".

namespace rivet {

class CanvasWindows;
class InterfaceView;
class NewPauseController;
class NewResultsController;
class ReviveControllerForUI;
struct LevelPostcard;

inline constexpr int kHudOrder = 10;
inline constexpr int kRaceWindowsOrder = 20;

/// Where a layout has its buttons. All stand along the bottom edge, under the ground that the truck drives on.
struct ControlPlaces {
  /// Absent when the device's tilt steers.
  std::optional<ui::Place> left, right;
  ui::Place rocket, turbo;

  static ControlPlaces leftHanded();
  static ControlPlaces rightHanded();
  static ControlPlaces extra();
  static ControlPlaces tilt();
};

/// The pause button's corner of the screen as laid out: its gap from the top right, and that gap and its size. The
/// counters beside and below it move aside as the controls grow.
inline constexpr Vec2 kPauseGap{14, 12};
inline constexpr Vec2 kPauseReach = kPauseGap + Vec2{80, 80};

void addControls(Object& panel, InterfaceView& view);
void addGauges(Object& panel);
void addLabels(Object& panel, InterfaceView& view);
void addProgressBar(Object& panel);
void addTutorial(Object& hud);
ReviveControllerForUI& addReviveOffer(Object& hud);

void addBoosterOffer(Object& parent, CanvasWindows& host);
NewPauseController& addPauseWindow(Object& parent);
NewResultsController& addResultWindow(Object& parent);

/// A window set low enough to leave the counters above it free.
ui::Window raceWindow(Object& root, Vec2 size, const ui::Words& title);
void addPostcard(Object& parent, ui::Place place, LevelPostcard& postcard);
/// An icon and a text on a sunken line, which is "<name>_line".
ui::Label& goalLine(Object& parent, const std::string& name, ui::Place place, std::string icon,
                    const ui::Words& words = {});
/// Makes it grow out of nothing whenever it is shown.
Object& popIn(Object& object);

inline Object& hidden(Object& object) {
  object.setActive(false);
  return object;
}

} // namespace rivet
