/*
 * Builds the window that asks about the cloud copy and registers it as a template. The root
 * carries both the canvas and the `CloudGameSave` component, whose handles are filled in here.
 * Everything visible hangs under `goPanel1`, which starts hidden while the root stays active.
 */
#include "engine/core/Catalogue.h"
#include "engine/ui/Kit.h"
#include "services/cloud/CloudGameSave.h"

namespace rivet {
namespace {

using namespace ui;

/// In front of whatever the map opens by itself.
constexpr int kOrder = 900;

Label& addFigure(Object& card, const char* name, float gap, const Words& caption, const char* icon) {
  Object& line = box(card, std::string(name) + "_line", topRight({28, gap}, {400, 56}));
  label(line, "caption", leftBand(0, 150), caption, kHeading.sized(28).left());
  return counter(line, name, right({0, 0}, {230, 52}), icon);
}

void buildCloudPane(Object& root) {
  root.add<Canvas>(kOrder);
  auto& prompt = root.add<CloudGameSave>();
  prompt.goPanel1 = box(root, "goPanel1");
  prompt.goPanel1->setActive(false);

  const Window frame = window(*prompt.goPanel1, {780, 520}, "cloud_title");
  Object& card = panel(frame.body, "card", topBand(0, 196), "ui_panel_inset");
  image(card, "glow", left({10, 0}, {240, 190}), "ui_glow", kBlue);
  image(card, "cloud", left({66, 0}, {128, 128}), "icon_cloud");
  prompt.txtLevel = addFigure(card, "txtLevel", 34, "cloud_level", "icon_flag");
  prompt.txtCoins = addFigure(card, "txtCoins", 106, "COINS", "icon_coin");
  // Insets of 206 and 102 keep the question 10 clear of the card, 196 high, and of the buttons, 92
  // high.
  label(frame.body, "question", stretch(8, 206, 8, 102), "cloud_question");

  Object& buttons = row(frame.body, "buttons", bottomBand(0, 92), 24);
  prompt.no = button(buttons, "no", sized({320, 88}), Tone::Red, "cloud_keep");
  prompt.yes = button(buttons, "yes", sized({340, 88}), Tone::Green, "cloud_restore", "icon_cloud");
}

const Registration registration([] { registerTemplate("pane_cloud_progress", buildCloudPane); });

} // namespace
} // namespace rivet
