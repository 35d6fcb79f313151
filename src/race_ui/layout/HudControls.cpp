/*
 * Lays out the thumb buttons in four alternative arrangements, all hidden at first. ControlPlaces
 * says which slot each button takes, addLayout builds the buttons, and one ControllsMessenger
 * collects them from every arrangement, so it need not know which one is showing.
 */
#include "engine/ui/Magnified.h"
#include "race/RaceDisplay.h"
#include "race_ui/InterfaceView.h"
#include "race_ui/controls/ControllsMessenger.h"
#include "race_ui/controls/IGUIControllsButton.h"
#include "race_ui/layout/RaceInterface.h"

namespace rivet {
namespace {

using namespace ui;

/// What a finger can hit. The picture is smaller, so that neighbours leave no dead gap between them.
constexpr float kReach = kControlsReach;
// Taken off every side of the face: neighbouring faces lie 24 apart while the areas that can be
// hit touch.
constexpr float kPictureMargin = 12;
constexpr float kEdgeGap = 12;

/// Slots count inwards from the corner.
Place leftSlot(int slot) { return bottomLeft({kEdgeGap + kReach * float(slot), 0}, Vec2(kReach)); }
// Mirrors leftSlot: the offset grows leftwards from the right-hand corner, so slot 1 lies to the
// left of slot 0.
Place rightSlot(int slot) { return bottomRight({kEdgeGap + kReach * float(slot), 0}, Vec2(kReach)); }

// The pictures for the other states are found by suffix, so a sprite needs a "_pressed" twin, and
// a "_disabled" one if the button can run out.
IGUIControllsButton& addButton(Object& layout, std::string name, Place place, const std::string& sprite, bool runsOut) {
  auto& button = box(layout, std::move(name), place).add<IGUIControllsButton>();
  button.Image = image(button.object(), "face", stretch(kPictureMargin), sprite);
  button.Released = sprite;
  button.Pressed = sprite + "_pressed";
  if (runsOut)
    button.Disabled = sprite + "_disabled";
  return button;
}

Object& addLayout(Object& parent, std::string name, const ControlPlaces& places, ControllsMessenger& messenger) {
  Object& layout = hidden(box(parent, std::move(name)));
  // Steering comes as a pair: with either place missing, neither button is made, and the
  // messenger's steering lists are shorter than those for rockets and turbo.
  if (places.left && places.right) {
    messenger.rotateLeft.push_back(addButton(layout, "Left", *places.left, "hud_button_left", false));
    messenger.rotateRight.push_back(addButton(layout, "Right", *places.right, "hud_button_right", false));
  }
  messenger.buttonsRocket.push_back(addButton(layout, "Rocket", places.rocket, "hud_button_rocket", true));
  messenger.buttonsTurbo.push_back(addButton(layout, "Turbo", places.turbo, "hud_button_turbo", true));
  return layout;
}

} // namespace

ControlPlaces ControlPlaces::leftHanded() { return {leftSlot(0), leftSlot(1), rightSlot(1), rightSlot(0)}; }
// Left takes the inner slot here, so that it still lies to the left of Right.
ControlPlaces ControlPlaces::rightHanded() { return {rightSlot(1), rightSlot(0), leftSlot(1), leftSlot(0)}; }
ControlPlaces ControlPlaces::extra() { return {leftSlot(0), rightSlot(0), leftSlot(1), rightSlot(1)}; }
ControlPlaces ControlPlaces::tilt() { return {{}, {}, leftSlot(0), rightSlot(0)}; }

void addControls(Object& panel, InterfaceView& view) {
  // Goes on the view's object rather than on the panel, which starts hidden.
  auto& messenger = view.object().add<ControllsMessenger>();
  Object& layouts = box(panel, "controls");
  layouts.add<ui::Magnified>(thumbScale);
  view.LeftHandControlls = addLayout(layouts, "LeftHandControlls", ControlPlaces::leftHanded(), messenger);
  view.RightHandControlls = addLayout(layouts, "RightHandControlls", ControlPlaces::rightHanded(), messenger);
  view.ExtraControlls = addLayout(layouts, "ExtraControlls", ControlPlaces::extra(), messenger);
  view.TiltControlls = addLayout(layouts, "TiltControlls", ControlPlaces::tilt(), messenger);
}

} // namespace rivet
