/*
 * open() sets the shared flag and the animator's; onUpdate() closes once only the animator's is
 * left.
 */
#include "map/MapPanel.h"

#include "app/ProgressManager.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Kit.h"

namespace rivet {

MapPanel::MapPanel(Animator& animator) : animator_(animator) {}

void MapPanel::open() {
  progress().settings().OpenWindow = true;
  animator_->setFlag(ui::kOnFlag, true);
}

bool MapPanel::isOpen() const { return animator_->flag(ui::kOnFlag); }

void MapPanel::onUpdate() {
  if (progress().settings().OpenWindow || !isOpen())
    return;
  // Cleared before the event, so a handler may call open() again.
  animator_->setFlag(ui::kOnFlag, false);
  closed();
}

} // namespace rivet
