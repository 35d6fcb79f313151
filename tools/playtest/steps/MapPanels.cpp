/*
 * Opens one of the map's panels by the name of its object, without playing up to the moment that
 * would show it.
 */
#include "engine/core/Scenes.h"
#include "map/windows/GalleryCanvasViewWindows.h"
#include "playtest/Script.h"

namespace rivet::playtest {
namespace {

void showPanel(Session&, Words& words) {
  constexpr int kCups = 10;
  constexpr const char* kPrice = "$4.99";
  const std::string name = words.text();
  auto* layer = findComponent<GalleryCanvasViewWindows>();
  Object* panel = layer ? layer->object().child(name) : nullptr;
  if (!panel)
    throw Failure("the map has no panel " + name);
  // These two panels go through the layer's own methods, which take a price or cup count; the
  // others are just activated.
  if (panel == layer->BuyPackPanel)
    layer->ShowBuyPack(kPrice);
  else if (panel == layer->NoCupsPanel)
    layer->ShowNoCups(kCups, kPrice);
  else
    panel->setActive(true);
}

const Step steps[] = {{"map-panel", showPanel}};

} // namespace
} // namespace rivet::playtest
