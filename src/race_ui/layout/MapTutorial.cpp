#include "engine/animation/ClipPlayer.h"
#include "map/MapUIView.h"
#include "map/layout/MapKit.h"
#include "map/layout/MapParts.h"
#include "race_ui/NewTutorial.h"
#include "race_ui/Spotlight.h"

namespace rivet {
namespace {

using namespace ui;

/// Further than any screen reaches.
constexpr float kFar = 4000;
constexpr Color kShade = Color::hex(0x080b14, 0.55f);

void shadeAround(Object& window) {
  for (const Place& side :
       {Place{{0, 1}, {1, 1}, {-kFar, 0}, {kFar, kFar}}, Place{{0, 0}, {1, 0}, {-kFar, -kFar}, {kFar, 0}},
        Place{{0, 0}, {0, 1}, {-kFar, 0}, {}}, Place{{1, 0}, {1, 1}, {}, {kFar, 0}}})
    image(window, "shade", side, {}, kShade);
  image(window, "rim", stretch(-8), "map_spotlight");
}

void addHand(Object& window) {
  Object& hand = standing(box(window, "pointer", at({0.82f, 0.45f}, {}, {})), "hand", "ui_hand").object();
  animate(hand, Clip().position(hand, {{0, {0, 0}}, {0.4f, {16, -16}}, {0.8f, {0, 0}}}).looping());
}

/// Returns the step's button.
Button& addStep(Object& layer, Handle<Object>& step, std::string name, std::string buttonName, const char* hint) {
  step = box(layer, std::move(name));
  auto& light = step->add<Spotlight>();
  light.window = box(*step, "window");
  shadeAround(*light.window);
  Button& button = imageButton(*light.window, std::move(buttonName), stretch());
  addHand(*light.window);

  Object& bubble = image(*step, "bubble", sized({440, 150}), "ui_bubble").object();
  light.bubble = bubble;
  image(bubble, "mechanic", left({16, 0}, {84, 84}), "icon_wrench");
  label(bubble, "hint", stretch(110, 16, 20, 18), hint, kDarkText.left());
  animate(bubble, Clip().scale(bubble, {{0, 0.5f}, {0.25f, 1, Ease::OutBack}}));
  return button;
}

} // namespace

void buildMapTutorial(Object& root, MapUIView& frame, std::vector<Handle<Object>> distractions) {
  Object& layer = tint(root, "_objTutorial", kClear).object();
  auto& tutorial = root.add<NewTutorial>();
  tutorial._objTutorial = layer;
  tutorial._mapUI = frame;
  tutorial._listOff = std::move(distractions);
  tutorial._btnLvl = addStep(layer, tutorial._objStep1, "_objStep1", "_btnLvl", "TutorialLevelHint");
  tutorial._btnGarage = addStep(layer, tutorial._objStep2, "_objStep2", "_btnGarage", "TutorialGarageHint");
  tutorial._btnUpArmor = addStep(layer, tutorial._objStep3, "_objStep3", "_btnUpArmor", "TutorialArmorHint");
  tutorial._btnRace = addStep(layer, tutorial._objStep4, "_objStep4", "_btnRace", "TutorialRaceHint");

  Object& cell = tutorial._btnLvl->object();
  standing(cell, "face", "map_cell_open");
  label(cell, "number", centre({0, 1}, {72, 44}), verbatim("2"), kNumber.sized(36));
  // It has a face of its own, because the shop covers the garage when the armour was too dear.
  // Its caption is laid out as the kit lays the garage's RACE button, flag and all, so the two look alike.
  Object& race = image(tutorial._btnRace->object(), "face", stretch(14), "ui_button_green").object();
  Object& caption = row(race, "caption", stretch(14, 12, 14, 20), 8);
  image(caption, "icon", sized({60, 60}), "icon_flag");
  label(caption, "label", stretch(68, 0, 0, 0), "RACE", kHeading.sized(38)).hugsText = true;
  // Lit copies of the frame's counters, so that the gift and its spending are seen.
  tutorial._txtCoin = buildCoinCounter(layer, "_txtCoin");
  tutorial._txtFuel = buildFuelCounter(layer, "_txtFuel");
}

} // namespace rivet
