/*
 * Keeps one current notice on a lasting object: showing spawns it or, when one is open, only
 * changes its message. Closing gives up the current place at once and destroys the object after
 * the hiding time.
 */
#include "app/SaveTroubleNotice.h"

#include "engine/animation/Animator.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Kit.h"

namespace rivet {
namespace {

constexpr double kHidingSeconds = 0.4;

Handle<SaveTroubleNotice>& notice() { return current<SaveTroubleNotice>(); }

} // namespace

const char* saveTroubleKey(SaveTrouble trouble) {
  switch (trouble) {
  case SaveTrouble::DiskFull:
    return "SaveDiskFull";
  case SaveTrouble::FolderGone:
    return "SaveFolderGone";
  case SaveTrouble::Refused:
    // Goes on to the general key below, which also serves a value outside the enumeration.
    break;
  }
  return "SaveRefused";
}

void SaveTroubleNotice::Show(SaveTrouble trouble) {
  if (!notice())
    notice() = spawnRequired("pane_save_trouble", &scenes().lasting()).get<SaveTroubleNotice>();
  notice()->message->setKey(saveTroubleKey(trouble));
}

bool SaveTroubleNotice::isOpen() { return notice() != nullptr; }

void SaveTroubleNotice::Close() {
  if (notice() != this)
    return;
  // Given up before the wait, so that a Show during the 0.4 seconds of hiding spawns a new notice
  // instead of writing to one about to be destroyed.
  notice() = nullptr;
  anim->setFlag(ui::kOnFlag, false);
  after(waitRealSeconds(kHidingSeconds), [this] { object().destroy(); });
}

void SaveTroubleNotice::onStart() {
  after(nextFrame(), [this] { content->setActive(true); });
}

void SaveTroubleNotice::onUpdate() {
  if (notice() == this && input().takePress(Key::Escape))
    Close();
}

} // namespace rivet
