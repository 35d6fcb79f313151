/*
 * Registers the template "pane_no_video", whose builder makes a popup on a canvas of its own and
 * hands it the window's animator, with a close button that calls back into the popup.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Catalogue.h"
#include "engine/ui/Kit.h"
#include "race_ui/NoVideoAvailable.h"

namespace rivet {
namespace {

/// In front of every window that can ask for a video.
constexpr int kOrder = 800;

void buildNoVideoPane(Object& root) {
  using namespace ui;
  root.add<Canvas>(kOrder);
  auto& popup = root.add<NoVideoAvailable>();
  popup.content = box(root, "content");
  // The content is switched off, not the root, so the popup component stays active and can switch
  // it on.
  popup.content->setActive(false);

  const Window frame = notice(*popup.content, {640, 560}, "NO VIDEO", [&popup] { popup.Close(); });
  popup.anim = frame.animator;
  image(panel(frame.body, "card", topBand(0, 240), "ui_panel_inset"), "picture", stretch(10), "picture_no_video");
  label(frame.body, "message", stretch(8, 250, 8, 100), "NoVideoHint");
}

const Registration registration([] { registerTemplate("pane_no_video", buildNoVideoPane); });

} // namespace
} // namespace rivet
