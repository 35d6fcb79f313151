#include "map/levels/FORNEMEZIS.h"

#include "app/ProgressManager.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Button.h"
#include "map/levels/LevelGalleryModel.h"

namespace rivet {

Routine FORNEMEZIS::bindButton() {
  while (!LGM && !(LGM = findComponent<LevelGalleryModel>()))
    co_await nextFrame();
  POEHALI->setOnClick(this, [this] { start(go()); });
}

Routine FORNEMEZIS::go() {
  // A panel that opened by itself under the notice needs a frame to close.
  if (std::exchange(progress().settings().OpenWindow, false))
    co_await endOfFrame();
  LGM->ForNemezis();
  Parent->setActive(false);
}

void FORNEMEZIS::onDisable() { POEHALI->onClick.clear(); }

} // namespace rivet
