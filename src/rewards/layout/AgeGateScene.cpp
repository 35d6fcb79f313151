/*
 * Builds a screen with an age picker and a privacy consent window on one canvas. Both windows
 * start switched off; the builder lays them out and fills in the handles through which
 * AgeController and GDPR_Controller work them. The age controller also gets a handle to the
 * consent controller, which starts disabled.
 */
#include "app/ProgressManager.h"
#include "app/SceneNames.h"
#include "app/layout/OpeningKit.h"
#include "engine/animation/Animator.h"
#include "engine/core/Catalogue.h"
#include "engine/ui/Kit.h"
#include "rewards/AgeController.h"
#include "rewards/GDPR_Controller.h"
#include "services/Links.h"

namespace rivet {
namespace {

using namespace ui;

/// In front of the settings, which open the consent window again.
constexpr int kOrder = 750;
/// The colour of the dial's floor, laid over the ages that are not chosen.
constexpr Color kDialShade = Color::hex(0x1b2030, 0.55f);

/// It slides in whenever its object is switched on.
Window addWindow(Object& screen, std::string name, Vec2 size, const Words& title) {
  const Window frame = window(box(screen, std::move(name)), size, title);
  // The flag is set once, before the root goes off, so a controller has only to switch the root
  // on.
  frame.animator.setFlag(kOnFlag, true);
  frame.root.setActive(false);
  return frame;
}

Object& addBackdrop(Object& screen) {
  Object& night = tint(screen, "backdrop", kNight).object();
  // Later starts only pass through this scene, and must not flash a picture.
  if (!progress().settings().showAge)
    image(night, "picture", stretch(), "title_backdrop").mode = Image::Mode::Cover;
  return night;
}

void addAgePicker(Object& screen, AgeController& gate) {
  const Window frame = addWindow(screen, "agePicker", {800, 420}, "HOW OLD ARE YOU?");
  gate.obj = frame.root;
  label(frame.body, "hint", topBand(4, 44), "AgeHint");

  Object& dial = panel(frame.body, "dial", top({0, 64}, {512, 136}), "ui_panel_inset");
  image(dial, "chosen", sized({108, 116}), "ui_card_selected");
  std::vector<Words> ages;
  // The entries start at 0 and rise by one, so an entry's index in the list is the age itself.
  for (int age = 0; age <= AgeController::kOldestAge; ++age)
    ages.push_back(verbatim(std::to_string(age)));
  gate.listPosition = snapList(dial, "listPosition", stretch(8), Axis::Horizontal, 100, ages, kTitle.sized(54));
  // The two shades leave the middle of the dial free: 512 less twice 8 + 194 is 108, the width of
  // the "chosen" picture.
  for (const Place side : {left({8, 0}, {194, 96}), right({8, 0}, {194, 96})})
    image(dial, "shade", side, {}, kDialShade);

  gate.btnDown = iconButton(frame.body, "btnDown", topLeft({0, 86}, {92, 92}), Tone::Blue, "icon_minus");
  gate.btnDown->key = Key::Left;
  gate.btnUp = iconButton(frame.body, "btnUp", topRight({0, 86}, {92, 92}), Tone::Blue, "icon_plus");
  gate.btnUp->key = Key::Right;

  const Place confirm = bottom({0, 0}, {300, 92});
  // Both OK buttons lie in the same place. At the start the one that takes no press is on and the
  // one with the Return key is off, so there is nothing to confirm yet. Keep the two the same
  // size, or the button will jump when they are swapped.
  gate.btnOkInactive = button(frame.body, "btnOkInactive", confirm, Tone::Green, "OK");
  gate.btnOkInactive->setInteractable(false);
  gate.btnOk = button(frame.body, "btnOk", confirm, Tone::Green, "OK");
  gate.btnOk->key = Key::Return;
  gate.btnOk->object().setActive(false);
}

void addConsentWindow(Object& screen, GDPR_Controller& consent) {
  const Window frame = addWindow(screen, "_GdprWindow", {880, 560}, "YOUR PRIVACY");
  // The controller gets the root and not the panel inside it, since the slide starts when the root
  // is switched on.
  consent._GdprWindow = frame.root;
  consent.btnClose = closeButton(frame.panel, "btnClose");
  consent.btnClose->key = Key::Escape;
  Object& card = panel(frame.body, "card", topBand(0, 350), "ui_panel_inset");
  image(card, "shield", topLeft({28, 64}, {120, 120}), "icon_shield");
  label(card, "why", stretch(172, 20, 28, 190), "ConsentWhy", kBody.left());
  label(card, "eitherWay", stretch(172, 166, 28, 104), "ConsentEitherWay", kNote.sized(24).left());
  consent._link = button(card, "_link", bottom({0, 22}, {400, 64}), Tone::Steel, "PRIVACY POLICY", "icon_document");
  consent.URL = linkAddress(Link::Consent);

  Object& answers = row(frame.body, "answers", bottomBand(0, 92), 32);
  consent._noGdprBtn = button(answers, "_noGdprBtn", sized({300, 92}), Tone::Red, "NO");
  consent._yesGdprBtn = button(answers, "_yesGdprBtn", sized({300, 92}), Tone::Green, "YES");
}

void buildAgeGate(Object& scene) {
  Object& screen = canvas(scene, "ageGate", kOrder);
  auto& gate = screen.add<AgeController>();
  auto& consent = screen.add<GDPR_Controller>();
  // It is disabled while its handles are still empty, and this builder leaves it so.
  consent.setEnabled(false);
  // Added ahead of the two windows, so that it lies behind them.
  consent.backdrop = addBackdrop(screen);
  gate.gdprController = consent;
  addAgePicker(screen, gate);
  addConsentWindow(screen, consent);
}

// Only the builder is handed over here, under the scene's name; the objects are made when it is
// called with a scene.
const Registration registration([] { registerScene(kAgeGateScene, buildAgeGate); });

} // namespace
} // namespace rivet
