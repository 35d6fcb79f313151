/*
 * Ties the object's button, added if lacking, to the map view's Hide; clearing its handlers first
 * prevents double binding on re-enabling.
 */
#include "map/widgets/ControllerHideForTint.h"

#include "engine/ui/Button.h"
#include "map/MapUIView.h"

namespace rivet {

void ControllerHideForTint::onEnable() {
  ui::Button& button = object().getOrAdd<ui::Button>();
  button.onClick.clear();
  uiView = MapUIView::instance();
  if (uiView)
    button.onClick.add(uiView.get(), &MapUIView::Hide);
}

} // namespace rivet
