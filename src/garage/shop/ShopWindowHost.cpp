/*
 * Loads the window's scene once, builds the model on its view and opens the window on the wanted
 * tab.
 */
#include "garage/shop/ShopWindowHost.h"

#include "app/ProgressManager.h"
#include "engine/core/Scenes.h"
#include "garage/shop/ShopWindowModel.h"
#include "garage/shop/ShopWindowView.h"

namespace rivet {

ShopWindowHost::ShopWindowHost() = default;

// Defined here because unique_ptr needs the complete ShopWindowModel to delete it.
ShopWindowHost::~ShopWindowHost() = default;

void ShopWindowHost::open(bool isCoins, Action onChange) {
  // A call made while the scene is still loading is dropped, along with its onChange.
  if (!opening_.running())
    opening_ = start(loadAndOpen(isCoins, std::move(onChange)));
}

Routine ShopWindowHost::loadAndOpen(bool isCoins, Action onChange) {
  if (!shopWindowModel) {
    if (!scenes().isLoaded(kScene))
      scenes().load(kScene, LoadMode::Additive);
    while (!scenes().isLoaded(kScene))
      co_await nextFrame();
    shopWindowModel = std::make_unique<ShopWindowModel>(*findComponent<IShopWindowView>());
  }
  shopWindowModel->ShowMainPanel(isCoins, progress().game(), [onChange](records::Game&) {
    if (onChange)
      onChange();
  });
}

} // namespace rivet
