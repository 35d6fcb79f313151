/*
 * Builds the booster offer and the revive offer of a race and stores their widgets in
 * CanvasWindows and ReviveControllerForUI. Both start hidden, and their owners decide when they
 * appear. The booster offer's close and video buttons call the host directly, while its levels and
 * resume buttons get just their keys here and their clicks in CanvasWindows::Init. The offer must
 * therefore be built before Init runs, because Init dereferences those buttons.
 */
#include "engine/animation/ClipPlayer.h"
#include "race_ui/layout/RaceInterface.h"
#include "race_ui/windows/CanvasWindows.h"
#include "race_ui/windows/ReviveControllerForUI.h"

namespace rivet {
namespace {

using namespace ui;

/// A dimmed screen with a titled panel on it, for an offer that is switched on and off instead of animated by a flag.
Object& offerPanel(Object& root, Vec2 size, const Words& title) {
  // The tint hangs on the root and not on the returned frame, so a clip that moves the frame
  // leaves the dimming in place.
  tint(root);
  Object& frame = panel(root, "panel", centre({0, -16}, size));
  header(frame, "title", at({0.5f, 1}, {0, -6}, {440, 78}), title);
  return frame;
}

void addRocketCard(Object& body, CanvasWindows& host) {
  Object& card = panel(body, "booster", topRight({0, 0}, {380, 336}), "ui_card_special");
  label(card, "heading", topBand(14, 40).inset(18, 0), "BoosterOffer", kHeading.coloured(kGold));
  image(card, "picture", top({0, 52}, {270, 180}), "picture_booster");
  Button& video = button(card, "btnBoosterVideo", bottom({0, 18}, {320, 80}), Tone::Blue, "BoosterWatch", "icon_video");
  video.key = Key::V;
  video.action = [&host] { host.ShowBoosterVideo(); };
}

} // namespace

void addBoosterOffer(Object& parent, CanvasWindows& host) {
  Object& root = hidden(box(parent, "watchAdBoosterAnimator"));
  Object& frame = offerPanel(root, {920, 540}, "GET READY");
  closeButton(frame, "btnBoosterClose").action = [&host] { host.HideBoosterVideoAd(); };
  // The margins leave 848 by 448. The left column is 448 wide and the card 380, which leaves a gap
  // of 20. Both columns end at 336, and the 92 high button band starts at 356.
  Object& body = box(frame, "body", stretch(36, 60, 36, 32));

  addPostcard(body, topLeft({0, 0}, {448, 252}), host);
  host.goalText = goalLine(body, "goalText", topLeft({0, 264}, {448, 72}), "icon_star");
  addRocketCard(body, host);

  Object& ways = hidden(box(body, "ToDoWindow", bottomBand(0, 92)));
  host.ToDoWindow = ways;
  host.ToDoLevels = button(ways, "ToDoLevels", left({0, 0}, {240, 88}), Tone::Red, "Levels", "icon_map");
  host.ToDoResume = button(ways, "ToDoResume", right({0, 0}, {380, 92}), Tone::Green, "Go", "icon_play");
  host.ToDoLevels->key = Key::M;
  host.ToDoResume->key = Key::Return;

  Clip opening;
  // HideBoosterVideoAd plays this clip backwards to close the offer, and it finds this same Group
  // on the root to shut off input.
  opening.track(root.add<Group>(), Curve<float>{{0, 0}, {0.16f, 1, Ease::Out}},
                [](Group& group, float alpha) { group.alpha = alpha; });
  opening.position(frame, {{0, {0, -140}}, {0.3f, {0, 0}, Ease::OutBack}});
  // The player sits on the root, so CanvasWindows reaches the whole offer through
  // watchAdBoosterAnimator->object() and finds the frame there by the child name "panel".
  host.watchAdBoosterAnimator = root.add<ClipPlayer>().addClip(CanvasWindows::kBoosterClip, std::move(opening));
}

ReviveControllerForUI& addReviveOffer(Object& hud) {
  // The controller lives on the outer box, which stays active while the window below it is hidden.
  auto& offer = box(hud, "ReviveForUi").add<ReviveControllerForUI>();
  offer.Window = hidden(box(offer.object(), "revive"));
  Object& frame = popIn(offerPanel(*offer.Window, {600, 520}, "WRECKED"));
  offer._close = closeButton(frame, "_close");
  offer._close->key = Key::X;
  Object& body = box(frame, "body", stretch(36, 60, 36, 32));

  Object& card = panel(body, "card", topBand(0, 216), "ui_panel_inset");
  image(card, "picture", stretch(8), "picture_revive");
  label(body, "message", topBand(222, 60), "ReviveOffer", kBody.sized(26));
  // The body is 528 wide. The bar ends at 370 and the timer, 144 wide from the right, starts at
  // 384, so they share the row without touching.
  offer.Fill = progressBar(body, "Fill", topLeft({0, 292}, {370, 30}), kAmber);
  offer.Text_timer = label(body, "Text_timer", topRight({0, 286}, {144, 42}), {}, kNumber.sized(30).left());
  offer._video = button(body, "_video", bottom({0, 0}, {380, 92}), Tone::Green, "REVIVE", "icon_video");
  offer._video->key = Key::Return;
  return offer;
}

} // namespace rivet
