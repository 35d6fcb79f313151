/*
 * Keeps one popup open at a time through a shared handle. Show spawns a popup only if the handle
 * is empty and otherwise just replaces its action; Close empties the handle, runs the action and
 * lets the popup fade before it is destroyed.
 */
#include "race_ui/NoVideoAvailable.h"

#include "app/ProgressManager.h"
#include "app/SceneNames.h"
#include "engine/animation/Animator.h"
#include "engine/core/Scenes.h"
#include "engine/input/Input.h"
#include "engine/ui/Kit.h"
#include "race_ui/InterfaceModel.h"

namespace rivet {
namespace {

constexpr double kHidingSeconds = 0.4;

Handle<NoVideoAvailable>& window() { return current<NoVideoAvailable>(); }

} // namespace

void NoVideoAvailable::Show(Action onClosed) {
  InterfaceModel::releaseTime();
  progress().settings().OpenWindow = true;
  if (!window())
    window() = spawnRequired("pane_no_video", findObject(kMapOverlayObject)).get<NoVideoAvailable>();
  window()->Callback = std::move(onClosed);
}

bool NoVideoAvailable::isOpen() { return window() != nullptr; }
bool NoVideoAvailable::isTheOpenOne() const { return window() == this; }

void NoVideoAvailable::Close() {
  if (!isTheOpenOne())
    return;
  // Emptied before the action runs, so a Show from inside it spawns a new popup instead of reusing
  // this closing one.
  window() = nullptr;
  if (Callback)
    Callback();
  // The action may have asked for a video again.
  progress().settings().OpenWindow = isOpen();
  anim->setFlag(ui::kOnFlag, false);
  // Counts real time, so the popup still goes away if the action has paused the game.
  after(waitRealSeconds(kHidingSeconds), [this] { object().destroy(); });
}

void NoVideoAvailable::onStart() {
  after(nextFrame(), [this] { content->setActive(true); });
}

void NoVideoAvailable::onUpdate() {
  if (isTheOpenOne() && input().takePress(Key::Escape))
    Close();
}

void NoVideoAvailable::onDestroy() {
  // A popup that was already closed leaves the flag alone, as a newer one may hold it.
  if (isTheOpenOne())
    progress().settings().OpenWindow = false;
}

} // namespace rivet
