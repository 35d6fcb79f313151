/*
 * Builds three notices with one layout: a pop-up with a prize picture, a message and one button.
 * buildNotice makes the common part and wires the cross; its callers then decide what the button
 * does. Each notice is registered as a template under a name of its own.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Catalogue.h"
#include "map/layout/MapKit.h"
#include "map/levels/FORNEMEZIS.h"
#include "map/widgets/CongratsView.h"
#include "map/widgets/PushBtn.h"

namespace rivet {
namespace {

using namespace ui;

// The pointers are read only while a notice is built; none of the button actions keeps them.
struct News {
  const char* title;
  const char* picture;
  const char* message;
};

/// Returns its one button, which does nothing yet.
Button& buildNotice(Object& root, const News& news, std::string buttonName, const char* answer, const char* icon) {
  const auto [frame, close] = popUp(root, {720, 600}, news.title, "btnClose");
  // Set during building, so the window opens without a further call.
  frame.animator.setFlag(kOnFlag, true);
  auto& view = root.add<CongratsView>();
  view.Anim = frame.animator;
  // The tint and Escape click this button, so they hide the view as well.
  close.action = [&view] { view.hide(); };
  close.object().add<PushBtn>();
  showcase(frame.body, topBand(0, 290), news.picture);
  // Starts 8 below the 290 high picture and ends 8 above the 88 high button.
  label(frame.body, "message", stretch(8, 298, 8, 96), news.message);
  return button(frame.body, std::move(buttonName), bottom({}, {320, 88}), Tone::Green, answer, icon);
}

void buildCongratulations(Object& root, const News& news) {
  Button& ok = buildNotice(root, news, "btnOk", "OK", "icon_check");
  // Finds the CongratsView at the click; buildNotice has put it on the same root.
  ok.action = [&root] { root.get<CongratsView>()->hide(); };
  ok.object().add<PushBtn>();
}

void buildTournamentNotice(Object& root) {
  Button& go =
      buildNotice(root, {"TOURNAMENT", "portrait_truck_4", "TournamentOpenHint"}, "POEHALI", "Go123", "icon_flag");
  // The button gets no action here: it is handed to this component together with the root.
  auto& shortcut = root.add<FORNEMEZIS>();
  shortcut.POEHALI = go;
  shortcut.Parent = root;
}

const Registration registration([] {
  registerTemplate("pane_unlock_nemesis", buildTournamentNotice);
  registerTemplate("pane_unlock_defender", [](Object& root) {
    buildCongratulations(root, {"CHAMPION!", "portrait_truck_4", "DefenderWonHint"});
  });
  registerTemplate("pane_congratulations_buy_levels", [](Object& root) {
    buildCongratulations(root, {"CONGRATULATIONS!", "shop_unlock_levels", "AllLevelsOpenHint"});
  });
});

} // namespace
} // namespace rivet
