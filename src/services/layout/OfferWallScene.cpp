/*
 * Builds the offer wall's scene: a panel with a scrolling list, a note for when the list is empty,
 * and a line of test buttons. The `UIOfferwalls` component on the screen is given handles to these
 * parts and drives them. The list gets a single row from `buildRow`, which serves as the pattern
 * that the component copies for each task, so a change to the row's layout or handles reaches
 * every copy.
 */
#include "app/GameManager.h"
#include "app/SceneNames.h"
#include "engine/core/Catalogue.h"
#include "engine/ui/Kit.h"
#include "services/offerwall/UIOfferwalls.h"
#include "services/offerwall/UIOfferwallsItem.h"

namespace rivet {
namespace {

using namespace ui;

// The panel's 1130 less 36 on each side for the body and 8 on each side for the list leaves 1042,
// enough for a row 1030 wide.
void buildRow(Object& root) {
  root.add<Box>(sized({1030, 128}));
  image(root, "card", stretch(), "ui_card");
  image(root, "gift", left({14, 0}, {108, 108}), "reward_gift_3");
  auto& row = root.add<UIOfferwallsItem>();
  row.game = label(root, "game", topLeft({134, 12}, {420, 28}), {}, kNote.coloured(kBlue).left());
  row.nameCondition = label(root, "nameCondition", topLeft({134, 40}, {420, 38}), {}, kHeading.left());
  row.titleCondition = label(root, "titleCondition", topLeft({134, 78}, {420, 38}), {}, kNote.left());
  row.price = counter(root, "price", right({304, 0}, {156, 52}), "icon_coin");

  // The three buttons share one place, so only the one that fits the task's state should show at a
  // time.
  const Place state = right({20, 0}, {270, 76});
  row.btnTake = button(root, "btnTake", state, Tone::Green, "TAKE");
  row.btnNotComplete = button(root, "btnNotComplete", state, Tone::Steel, "offers_not_done", "icon_lock");
  row.btnComplete = button(root, "btnComplete", state, Tone::Blue, "offers_taken", "icon_check");
  row.btnNotComplete->sinks = row.btnComplete->sinks = false;
}

void addTestButtons(Object& body, UIOfferwalls& wall) {
  // The band is 64 high and the well ends 78 above the bottom of the body, which leaves a gap of
  // 14.
  Object& buttons = row(body, "tests", bottomBand(0, 64), 14);
  label(buttons, "caption", sized({240, 56}), "offers_test", kNote.sized(24).right());
  wall._btnCond1 = button(buttons, "_btnCond1", sized({96, 64}), Tone::Steel, verbatim("1"));
  wall._btnCond2 = button(buttons, "_btnCond2", sized({96, 64}), Tone::Steel, verbatim("2"));
  wall._btnCond3 = button(buttons, "_btnCond3", sized({96, 64}), Tone::Steel, verbatim("3"));
  wall._btnCondoffAll = button(buttons, "_btnCondoffAll", sized({240, 64}), Tone::Steel, "RESET", "icon_restart");
}

void buildOfferWall(Object& scene) {
  Object& screen = canvas(scene, "offerWall");
  backdrop(screen);
  Object& frame = panel(screen, "panel", centre({0, -16}, {1130, 630}));
  header(frame, "title", at({0.5f, 1}, {0, -6}, {560, 78}), "offers_title");
  Button& close = closeButton(frame, "btnClose");
  // Escape runs the same action as a click, so both ways out lead to the map.
  close.key = Key::Escape;
  close.action = [] { GameManager::instance().LoadLevel(kMapScene, false); };

  auto& wall = screen.add<UIOfferwalls>();
  Object& body = box(frame, "body", stretch(36, 56, 36, 30));
  Object& well = panel(body, "well", stretch(0, 0, 0, 78), "ui_panel_inset");
  wall.emptyNote = box(well, "emptyNote");
  image(*wall.emptyNote, "chest", centre({0, 40}, {240, 204}), "reward_chest_closed");
  label(*wall.emptyNote, "message", centre({0, -100}, {900, 60}), "offers_empty");
  ScrollView& list = scrollList(well, "list", stretch(8), Axis::Vertical, 10);
  // The pattern has to sit in the list's content, because the copies are added to its parent.
  wall.item = list.content->addChild("item", buildRow).get<UIOfferwallsItem>();
  addTestButtons(body, wall);
}

const Registration registration([] { registerScene("Offerwalls", buildOfferWall); });

} // namespace
} // namespace rivet
