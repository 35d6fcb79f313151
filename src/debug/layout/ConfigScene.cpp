/*
 * Builds the configuration screen and registers it as `DebugScene`. `buildConfigScene` adds the
 * view and the model, then `addTable` and `addControls` create the widgets and store them in the
 * view's handles, which must be set before the view's `onStart` uses them. The list holds one
 * pattern row, which the view hides and copies for each document.
 */
#include "debug/config/DebugSceneConfigNode.h"
#include "debug/config/DebugSceneModel.h"
#include "debug/config/DebugSceneView.h"
#include "engine/core/Catalogue.h"
#include "engine/core/World.h"
#include "engine/ui/Kit.h"

namespace rivet {
namespace {

using namespace ui;

// Headings and rows share these columns. The cached one sits at 280 to clear the server's 20 of
// margin and 240 of width, with 20 between them.
const Place kNameColumn = left({20, 0}, {480, 36});
const Place kCacheColumn = right({280, 0}, {240, 36});
const Place kServerColumn = right({20, 0}, {240, 43});

class Spin final : public Component {
  // Set from the clock rather than added up, so the speed does not depend on the frame rate.
  void onUpdate() override { object().setLocalAngle(float(-300 * world().time.realNow())); }
};

void buildRow(Object& row) {
  row.add<Box>(topBand(0, DebugSceneView::kRowHeight));
  image(row, "rule", bottomBand(0, 1), {}, kPale.withAlpha(0.2f));
  auto& node = row.add<DebugSceneConfigNode>();
  node.nameText = label(row, "nameText", kNameColumn, {}, kBody.sized(24).left());
  node.cacheDateText = label(row, "cacheDateText", kCacheColumn, {}, kBody.sized(24));
  node.loadButton = button(row, "loadButton", kServerColumn, Tone::Green, verbatim(" "));
  // The button's own label, so the server's date becomes its caption.
  node.loadButtonText = node.loadButton->label;
  node.loadButtonText->style = kBody.sized(22);
}

void addTable(Object& sheet, DebugSceneView& view) {
  // The inset of 44 matches the table's 36 and the list's 8, which lines the headings up with the
  // rows.
  Object& heads = box(sheet, "heads", topBand(56, 40).inset(44, 0));
  label(heads, "name", kNameColumn, verbatim("Document"), kNote.left());
  label(heads, "cache", kCacheColumn, verbatim("Cached copy"), kNote);
  label(heads, "server", kServerColumn, verbatim("Newer on the server"), kNote);
  Object& table = panel(sheet, "table", stretch(36, 98, 36, 164), "ui_panel_inset");
  view.rectScroll = scrollArea(table, "list", stretch(8), Axis::Vertical, 0).content;
  view.configNodeView = view.rectScroll->addChild("configNodeView", buildRow).get<DebugSceneConfigNode>();
  view.message = label(sheet, "message", bottomBand(118, 40).inset(44, 0), {}, kBody.sized(24).coloured(kAmber));
}

void addControls(Object& sheet, DebugSceneView& view) {
  Object& controls = row(sheet, "controls", bottomBand(34, 80), 24);
  const Place cell = sized({250, 76});
  view.backButton = button(controls, "backButton", cell, Tone::Red, verbatim("Back"), "icon_back");
  view.toggle = checkbox(controls, "toggle", sized({250, 56}), verbatim("Use the cache"));
  view.clearButton = button(controls, "clearButton", cell, Tone::Amber, verbatim("Clear cache"));
  view.loadAllButton = button(controls, "loadAllButton", cell, Tone::Green, verbatim("Load all"), "icon_cloud");
}

void buildConfigScene(Object& scene) {
  Object& root = canvas(scene, "Canvas");
  backdrop(root);
  Object& screen = box(root, "model");
  auto& view = screen.add<DebugSceneView>();
  // On the view's own object, so Back, which destroys the model's object, takes the whole screen
  // away.
  view.model = screen.add<DebugSceneModel>();

  Object& sheet = panel(screen, "sheet", centre({0, -16}, {1180, 640}));
  header(sheet, "title", top({0, -34}, {560, 76}), verbatim("Configuration"));
  addTable(sheet, view);
  addControls(sheet, view);
  view.loader = tint(screen, "loader").object();
  image(*view.loader, "spinner", sized({96, 96}), "ui_spinner").object().add<Spin>();
}

const Registration registration([] { registerScene("DebugScene", buildConfigScene); });

} // namespace
} // namespace rivet
