/*
 * Builds the notice for a refused save and registers it as "pane_save_trouble". The component sits
 * on the root and the window below content, so hiding content leaves the component's own object
 * active.
 */
#include "app/SaveTroubleNotice.h"
#include "engine/animation/Animator.h"
#include "engine/core/Catalogue.h"
#include "engine/ui/Kit.h"

namespace rivet {
namespace {

/// In front of every window of the game, and behind the phone's own screens.
constexpr int kOrder = 900;

void buildSaveTroublePane(Object& root) {
  using namespace ui;
  root.add<Canvas>(kOrder);
  auto& notice = root.add<SaveTroubleNotice>();
  notice.content = box(root, "content");
  notice.content->setActive(false);

  // The qualifier is needed because the local variable hides the function's name. The callback
  // refers to the component, so it must not outlive it.
  const Window frame = ui::notice(*notice.content, {680, 480}, "NOT SAVED", [&notice] { notice.Close(); });
  notice.anim = frame.animator;
  image(panel(frame.body, "card", top({0, 0}, {132, 132}), "ui_panel_inset"), "icon", stretch(18), "icon_info");
  notice.message = label(frame.body, "message", stretch(8, 150, 8, 100), "SaveRefused");
}

const Registration registration([] { registerTemplate("pane_save_trouble", buildSaveTroublePane); });

} // namespace
} // namespace rivet
