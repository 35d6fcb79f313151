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

  const Window frame = window(*notice.content, {680, 480}, "NOT SAVED");
  notice.anim = frame.animator;
  frame.animator.setFlag(kOnFlag, true);
  image(panel(frame.body, "card", top({0, 0}, {132, 132}), "ui_panel_inset"), "icon", stretch(18), "icon_info");
  notice.message = label(frame.body, "message", stretch(8, 150, 8, 100), "SaveRefused");

  Button& ok = button(frame.body, "btnOk", bottom({0, 0}, {280, 88}), Tone::Green, "OK");
  ok.key = Key::Return;
  for (Button* closer : {&ok, &frame.tint, &closeButton(frame.panel, "btnClose")})
    closer->action = [&notice] { notice.Close(); };
}

const Registration registration([] { registerTemplate("pane_save_trouble", buildSaveTroublePane); });

} // namespace
} // namespace rivet
