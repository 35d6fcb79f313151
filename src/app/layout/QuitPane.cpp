/*
 * Builds the window that asks whether to quit and registers it as the template "pane_quit". The
 * NewQuitController on the root receives handles to the window's animator, tint and buttons; no
 * action is attached to the buttons here.
 */
#include "app/NewQuitController.h"
#include "engine/animation/Animator.h"
#include "engine/core/Catalogue.h"
#include "engine/ui/Kit.h"

namespace rivet {
namespace {

/// In front of the map's frame.
constexpr int kOrder = 700;

void buildQuitPane(Object& root) {
  using namespace ui;
  root.add<Canvas>(kOrder);
  const Window frame = window(root, {640, 520}, "QUIT GAME?");
  auto& quit = root.add<NewQuitController>();
  quit._animGlobal = frame.animator;
  quit._btnTint = frame.tint;
  frame.tint.object().name = "_btnTint";
  quit._btnClose = closeButton(frame.panel, "_btnClose");

  image(panel(frame.body, "card", topBand(0, 240), "ui_panel_inset"), "picture", stretch(10), "picture_quit");
  label(frame.body, "message", stretch(8, 250, 8, 100), "QuitHint");
  // The two answers and the gap take 260 + 24 + 260 = 544 of the window's 640.
  Object& answers = row(frame.body, "answers", bottomBand(0, 88), 24);
  quit._btnYes = button(answers, "_btnYes", sized({260, 88}), Tone::Red, "YES", "icon_exit");
  quit._btnNo = button(answers, "_btnNo", sized({260, 88}), Tone::Green, "NO", "icon_play");
}

const Registration registration([] { registerTemplate("pane_quit", buildQuitPane); });

} // namespace
} // namespace rivet
