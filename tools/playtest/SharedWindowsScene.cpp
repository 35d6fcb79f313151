#include "app/NewQuitController.h"
#include "app/SaveTroubleNotice.h"
#include "engine/core/Catalogue.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Kit.h"
#include "race_ui/NoVideoAvailable.h"

// The windows that belong to no screen, for the tours to picture and check on their own.
namespace rivet {
namespace {

void buildSharedWindows(Object& scene) {
  using namespace ui;
  Object& screen = canvas(scene, "sharedWindows");
  backdrop(screen);
  Object& openers = row(screen, "openers", bottomBand(24, 88));
  auto* quit = spawnRequired("pane_quit", &screen).get<NewQuitController>();
  iconButton(openers, "openQuit", sized({88, 88}), Tone::Steel, "icon_exit").action = [quit] { quit->Show(); };
  iconButton(openers, "openNoVideo", sized({88, 88}), Tone::Steel, "icon_video").action = [] {
    NoVideoAvailable::Show();
  };
  iconButton(openers, "openNotSaved", sized({88, 88}), Tone::Steel, "icon_info").action = [] {
    SaveTroubleNotice::Show(SaveTrouble::FolderGone);
  };
}

const Registration registration([] { registerScene("SharedWindows", buildSharedWindows); });

} // namespace
} // namespace rivet
