/*
 * While enabled, asks the renderer it found whether it is visible and turns changes of the answer
 * into events.
 */
#include "engine/render/VisibilityWatcher.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"

namespace rivet {

void VisibilityWatcher::onEnable() {
  renderer_ = object().findInChildren<Renderer>(Search::All);
  world().system(System::Visibility).add(this, [this] { set(renderer_ && renderer_->visible()); });
}

void VisibilityWatcher::onDisable() {
  world().system(System::Visibility).remove(this);
  set(false);
}

void VisibilityWatcher::set(bool visible) {
  // The new state is stored first, so listeners already see it.
  if (std::exchange(visible_, visible) != visible)
    visible ? shown() : hidden();
}

} // namespace rivet
