/*
 * Builds the race HUD and the floating place label, and registers both as templates. The root
 * carries the model and the view; the builder passes the view along to the helpers, which store in
 * it the parts that change during a race. Children made later are drawn over earlier ones, so the
 * order of the calls is also the order of the layers. The main panel, the countdown and the
 * picture messages start hidden and wait to be switched on.
 */
#include "app/language/interfacesLocalizator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Catalogue.h"
#include "engine/ui/Magnified.h"
#include "race/RaceDisplay.h"
#include "race_ui/InterfaceModel.h"
#include "race_ui/InterfaceView.h"
#include "race_ui/display/NumberCarPosition.h"
#include "race_ui/display/Target.h"
#include "race_ui/layout/RaceInterface.h"
#include "race_ui/windows/ReviveControllerForUI.h"

#include <fmt/format.h>

namespace rivet {
namespace {

using namespace ui;

/// The start lights hang above the digit, which alone moves.
void addCountdown(Object& hud, InterfaceView& view) {
  Object& panel = hidden(box(hud, "StartCountPanel", top({0, 104}, {700, 250})));
  view.StartCountPanel = panel;
  const Place lights = top({0, 0}, {232, 90});
  const Place sign = bottomBand(0, 150);
  // One clip gathers the movement of the whole countdown: slam adds a track for each digit through
  // its reference, and the player takes the clip over at the end, so nothing may be added after
  // that.
  Clip beat;
  const auto slam = [&beat](Object& shown) { beat.scale(shown, {{0, 1.7f}, {0.22f, 1, Ease::OutBack}}); };

  // Counts down, so that CountSprite holds 3, 2, 1 in the order they are shown: index 0 is the 3.
  for (int count = 3; count > 0; --count) {
    Object& step = hidden(box(panel, fmt::format("count_{}", count)));
    image(step, "lights", lights, fmt::format("hud_lights_{}", count));
    slam(image(step, "digit", sign, fmt::format("hud_count_{}", count)).object());
    view.CountSprite.push_back(step);
  }
  view.GoSprite = label(panel, "GoSprite", sign, {}, kBanner.sized(132).coloured(kGreen));
  // These lights are a child of the sign, not of the panel. The sign is a band of 150 at the foot
  // of a panel of 250, so its top is 100 lower, and moving the lights up by 100 puts them where
  // those of the count were.
  image(hidden(view.GoSprite->object()), "lights", lights.moved({0, 100}), "hud_lights_go");
  beat.track(*view.GoSprite, Curve<Color>{{0, kWhite}, {0.3f, kGreen}}, &Label::setColor);
  panel.add<ClipPlayer>(Clock::Game).addClip("beat", std::move(beat));
}

/// It has shrunk away long before the display hides it.
Object& addPictureMessage(Object& hud, std::string name, std::string sprite) {
  return hud.addChild(std::move(name), [sprite = std::move(sprite)](Object& message) {
    Object& picture = image(hidden(message), "picture", centre({0, 230}, {175, 150}), sprite).object();
    // Pops up to full size in a quarter of a second, swells slightly until 1, and is down to
    // nothing at 1.25. Scaling the picture leaves the message object's own scale alone.
    animate(message, Clip().scale(picture, {{0, 0}, {0.25f, 1, Ease::OutBack}, {1, 1.05f}, {1.25f, 0, Ease::In}}),
            Clock::Game);
  });
}

void buildHud(Object& root) {
  root.add<Canvas>(kHudOrder);
  auto& model = root.add<InterfaceModel>();
  auto& view = root.add<InterfaceView>();
  model.view = view;
  view.localize = root.add<interfacesLocalizator>();

  view.FORNUMBER = box(root, "FORNUMBER");
  // The marker is placed at a truck's axles, and its picture has to cover the body.
  Object& aim = box(root, "Target", sized({96, 96}));
  // Starts switched off, as Target turns on the first Image it finds below itself when a pixel
  // other than (0, 0) is reported.
  image(aim, "picture", centre({0, 30}, {96, 96}), "hud_aim").setEnabled(false);
  aim.add<Target>();

  Object& panel = hidden(box(root, "InterfacePanel"));
  view.InterfacePanel = panel;
  addLabels(panel, view);
  addProgressBar(panel);
  addGauges(panel);
  addControls(panel, view);
  Object& corner = box(panel, "pauseCorner");
  corner.add<ui::Magnified>(thumbScale);
  Button& pause =
      iconButton(corner, "btnPause", topRight(kPauseGap, kPauseReach - kPauseGap), Tone::Steel, "icon_pause");
  // Holds the model by reference, which relies on the root, where the model sits, outliving the
  // button below it.
  pause.action = [&model] { model.OnButtonPauseClick(); };
  view.btnPause = pause.object();

  view.massagesParent = box(root, "massagesParent", top({0, 140}, {760, 100}));
  view.MessagesKill = addPictureMessage(root, "MessagesKill", "hud_message_kill");
  view.MessagesFlip = addPictureMessage(root, "MessagesFlip", "hud_message_flip");
  addCountdown(root, view);
  addTutorial(root);
  // Made last, so that the offer lies over everything else in the HUD.
  view.ReviveForUi = addReviveOffer(root);
}

// The label has to sit on the same object as NumberCarPosition, which looks it up there as it
// starts. The target is left unset, for whoever makes the label to give.
void buildPlaceLabel(Object& root) {
  root.add<Box>(sized({100, 36}));
  root.add<Label>(kNumber.sized(28));
  root.add<NumberCarPosition>();
}

const Registration registration([] {
  registerTemplate("CanvasHUD", buildHud);
  registerTemplate("NumberCarPosition", buildPlaceLabel);
});

} // namespace
} // namespace rivet
