/*
 * Loads the shop's scene on top of this one and opens its window from two buttons, through a model
 * built on the view found there.
 */
#include "debug/pages/mockLogicShop.h"

#include "app/ProgressManager.h"
#include "engine/core/Scenes.h"
#include "engine/immediate/Immediate.h"
#include "garage/shop/ShopWindowHost.h"

namespace rivet {

Routine mockLogicShop::loadWindow() {
  scenes().load(ShopWindowHost::kScene, LoadMode::Additive);
  // The view can't be looked up until its scene has loaded.
  while (!scenes().isLoaded(ShopWindowHost::kScene))
    co_await nextFrame();
  model.emplace(*findComponent<IShopWindowView>());
}

void mockLogicShop::onUpdate() {
  if (immediate::button(immediate::area(10, 10, 80, 50), "getCoins"))
    ShowCoinsPanel();
  if (immediate::button(immediate::area(100, 10, 80, 50), "getFuel"))
    ShowFuelPanel();
}

void mockLogicShop::open(bool isCoins) {
  // Presses made before that do nothing.
  if (model)
    model->ShowMainPanel(isCoins, progress().game(), {});
}

} // namespace rivet
