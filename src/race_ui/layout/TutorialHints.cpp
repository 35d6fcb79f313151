/*
 * Builds the hints that teach the driving controls: a dimmed screen, four text cards, and lit
 * doubles of the driving buttons for three control layouts. Everything is put into a
 * TutorialInterface, which later chooses the card, the layout and the button group to show. The
 * doubles take their positions from the same ControlPlaces that describe the controls. Cards and
 * button groups start hidden, while the layout boxes around the groups stay active.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/ui/Magnified.h"
#include "race/RaceDisplay.h"
#include "race_ui/TutorialInterface.h"
#include "race_ui/layout/RaceInterface.h"

namespace rivet {
namespace {

using namespace ui;

constexpr Vec2 kKeycap{124, 52};

/// A card with a heading and a text to the right of the picture's place. The tutorial moves it clear of the truck.
Object& addCard(Object& parent, std::string name, const Words& heading, const Words& text) {
  Object& card = popIn(hidden(panel(parent, std::move(name), centre({0, 105}, {820, 250}))));
  label(card, "heading", topRight({40, 24}, {440, 52}), heading, kTitle.coloured(kGold).left());
  label(card, "text", bottomRight({40, 24}, {440, 146}), text, kBody.sized(31).left());
  return card;
}

// The picture ends at 36 + 290 = 326 from the card's left edge. The texts are 440 wide and 40 from
// the right of an 820 card, so they start at 340.
Object& addPicture(Object& card, std::string name, std::string sprite) {
  return image(card, std::move(name), left({36, 0}, {290, 200}), std::move(sprite)).object();
}

/// A driving button's double, lit up in front of the dimmed race, with its key above it.
Button& addAnswer(Object& group, std::string name, Place place, std::string sprite, Key key) {
  Button& answer = imageButton(group, std::move(name), place);
  answer.key = key;
  Object& glow = image(answer.object(), "glow", stretch(-50), "ui_glow", kGold).object();
  Object& face = image(answer.object(), "face", stretch(12), std::move(sprite)).object();
  // Face and glow share a period of 0.9 seconds and end on the values they began with, so the loop
  // runs without a jump.
  animate(answer.object(), Clip()
                               .scale(face, {{0, 1}, {0.45f, 1.08f}, {0.9f, 1}})
                               .scale(glow, {{0, 0.85f}, {0.45f, 1.1f}, {0.9f, 0.85f}})
                               .looping());

  // The cap is lifted by its own height and 2 more, 54 in all, so it stands just above the button.
  Object& cap = image(answer.object(), "key", top({0, -kKeycap.y - 2}, kKeycap), "ui_keycap").object();
  if (key == Key::Left || key == Key::Right) {
    // An arrow needs less room than a word, so the cap shrinks by 32 on both sides, from 124 to
    // 60.
    cap.get<Box>()->place = cap.get<Box>()->place.inset(32, 0);
    image(cap, "arrow", centre({0, 3}, {36, 36}), key == Key::Left ? "icon_arrow_left" : "icon_arrow_right", kInk);
  } else {
    // Every key other than the arrows and Space is captioned as Shift, so a hint for a further key
    // needs a case of its own.
    label(cap, "name", stretch(8, 4, 8, 10), key == Key::Space ? "KeySpace" : "KeyShift", kDarkText.sized(22));
  }
  return answer;
}

// The three layouts append to the same lists in the tutorial, in the order in which they are
// built. A layout without steering places adds nothing to controlButtons, so an index there need
// not match the same index in nitroButtons or rocketButtons.
Object& addLayout(Object& parent, std::string name, const ControlPlaces& places, TutorialInterface& tutorial) {
  Object& layout = box(parent, std::move(name));
  // Over the driving buttons, which grow on a narrow screen.
  layout.add<ui::Magnified>(thumbScale);
  const auto group = [&layout](const char* groupName, TutorialInterface::Groups& groups) -> Object& {
    // The list keeps a handle to the hidden group, and the handle is followed at once to give the
    // caller the object to fill.
    return *groups.emplace_back(hidden(box(layout, groupName)));
  };
  if (places.left && places.right) {
    Object& pair = group("controlButtons", tutorial.controlButtons);
    addAnswer(pair, "hintLeft", *places.left, "hud_button_left", Key::Left);
    addAnswer(pair, "hintRight", *places.right, "hud_button_right", Key::Right);
  }
  addAnswer(group("nitroButtons", tutorial.nitroButtons), "hintTurbo", places.turbo, "hud_button_turbo",
            Key::LeftShift);
  addAnswer(group("rocketButtons", tutorial.rocketButtons), "hintRocket", places.rocket, "hud_button_rocket",
            Key::Space);
  return layout;
}

} // namespace

void addTutorial(Object& hud) {
  Object& root = box(hud, "tutorial");
  auto& tutorial = root.add<TutorialInterface>();
  tutorial.transperent = hidden(tint(root, "transperent").object());

  tutorial.textBalance = addCard(root, "textBalance", "HintBalanceTitle", "HintBalance");
  tutorial.textNitro = addCard(root, "textNitro", "HintTurboTitle", "HintTurbo");
  tutorial.textRocket = addCard(root, "textRocket", "HintRocketTitle", "HintRocket");
  tutorial.textTilt = addCard(root, "textTilt", "HintBalanceTitle", "HintTilt");
  addPicture(*tutorial.textBalance, "picture", "tutorial_balance");
  addPicture(*tutorial.textNitro, "picture", "tutorial_turbo");
  addPicture(*tutorial.textRocket, "picture", "tutorial_rocket");
  // The phone is hidden apart from its card, so showing textTilt alone doesn't bring it up. It
  // rocks 8 degrees to either side, once every 1.2 seconds.
  Object& phone = hidden(addPicture(*tutorial.textTilt, "imageTilt", "tutorial_tilt"));
  animate(phone, Clip().angle(phone, {{0, -8}, {0.6f, 8}, {1.2f, -8}}).looping());
  tutorial.imageTilt = phone;

  // Reordering these calls changes the order of the groups in the tutorial's shared lists.
  tutorial.LeftHandControlls = addLayout(root, "leftHandHints", ControlPlaces::leftHanded(), tutorial);
  tutorial.RightHandControlls = addLayout(root, "rightHandHints", ControlPlaces::rightHanded(), tutorial);
  tutorial.TiltControlls = addLayout(root, "tiltHints", ControlPlaces::tilt(), tutorial);
}

} // namespace rivet
