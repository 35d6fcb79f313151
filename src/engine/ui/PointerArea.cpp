/*
 * Turns a held pointer's moves into enter, exit and drag events, remembering only the ids that are
 * outside.
 */
#include "engine/ui/PointerArea.h"

#include "engine/ui/Canvas.h"

namespace rivet::ui {

void PointerArea::dragged(const Pointer& pointer) {
  // A pressed pointer starts as inside, since nothing has listed it.
  const bool wasInside = std::erase(outside_, pointer.id) == 0;
  const bool inside = spotOf(object()).contains(pointer.position);
  if (!inside)
    outside_.push_back(pointer.id);
  if (inside != wasInside)
    (inside ? onEnter : onExit)(pointer);
  onDrag(pointer);
}

void PointerArea::released(const Pointer& pointer) {
  std::erase(outside_, pointer.id);
  onUp(pointer);
}

} // namespace rivet::ui
