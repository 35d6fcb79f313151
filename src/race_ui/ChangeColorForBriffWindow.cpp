/*
 * Recolours a group of images when the active pack or level changes. Each trigger holds the image
 * of its own object, and the parent gathers the triggers once in onStart, so images added later
 * are not tinted.
 */
#include "race_ui/ChangeColorForBriffWindow.h"

#include "app/ProgressManager.h"
#include "engine/ui/Image.h"

namespace rivet {

void ChangeColorForBriffWindowTrigger::onCreate() { Images = object().get<ui::Image>(); }

void ChangeColorForBriffWindow::onStart() {
  // The tints are opaque, whatever alpha the colours were given.
  ForLevel.a = ForArena.a = ForBoses.a = ForChelendg.a = 1;
  const auto marked = object().findAllInChildren<ChangeColorForBriffWindowTrigger>();
  Images.assign(marked.begin(), marked.end());
  CountsList = int(Images.size());
}

void ChangeColorForBriffWindow::onUpdate() {
  const auto& levels = progress().levels();
  if (packStart == levels.active_pack && levelStart == levels.active_level)
    return;
  packStart = levels.active_pack;
  levelStart = levels.active_level;
  // The boss level splits the range: below it are plain levels, above it arenas.
  const Color tint = levelStart == kBossLevel ? ForBoses : levelStart > kBossLevel ? ForArena : ForLevel;
  for (const ChangeColorForBriffWindowTrigger* marked : Images)
    marked->Images->color = tint;
}

} // namespace rivet
