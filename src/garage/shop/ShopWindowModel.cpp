/*
 * Turns the window's clicks into purchases, coin spending and videos, then tells the view what to
 * redraw. The view and the model refer to each other: the constructor hands the model to Init, and
 * clicks come back through the controller interface. ShowMainPanel has to run before any purchase,
 * since it stores the game record that the grants write to and the callback that notify calls.
 * Store answers arrive through a tracked handle, so they are ignored once the model is gone.
 */
#include "garage/shop/ShopWindowModel.h"

#include "app/Audio.h"
#include "app/GameEnergyLogic.h"
#include "app/ProgressManager.h"
#include "app/config/PriceConfig.h"
#include "debug/DebugFacade.h"
#include "debug/dialogs/ModalWindow.h"
#include "engine/core/World.h"
#include "garage/InAppManager.h"
#include "garage/rules/Goods.h"
#include "map/widgets/ItemRestorFuel.h"
#include "services/adverts/AdsWrapper.h"

#include <charconv>

namespace rivet {
namespace {

constexpr double kVideoRequestGap = 0.2;

/// From 0; negative for a name that is no number.
int positionOf(const std::string& name) {
  // from_chars leaves the 0 in place when the name does not start with a number, which gives -1;
  // "3" gives 2.
  int number = 0;
  std::from_chars(name.data(), name.data() + name.size(), number);
  return number - 1;
}

} // namespace

ShopWindowModel::ShopWindowModel(IShopWindowView& windowView) : view(windowView) { view.Init(*this); }

int ShopWindowModel::coinsOfTier(int tier) {
  const auto& packs = PriceConfig::instance().currency;
  // Tier 1 is coinsPack2 and tier 4 is coinsPack5; at() throws for anything else.
  return std::array{packs.coinsPack2, packs.coinsPack3, packs.coinsPack4, packs.coinsPack5}.at(std::size_t(tier - 1));
}

void ShopWindowModel::ShowMainPanel(bool isCoins, records::Game& gameProgress, Callback callBack) {
  _gameProgress = &gameProgress;
  _callBack = std::move(callBack);
  view.ShowMainPanel(ItemRestorFuel::isTankFull(), gameProgress.currency, isCoins);
  // When the view refreshes its fuel offers it only ever switches these buttons off, so this call
  // is what lights them again for a player without unlimited fuel.
  view.SetFuelsButtonActive(!gameProgress.isInfinite);
  showFuelUnits();
}

void ShopWindowModel::OnCoinsButtonClick() {
  Audio::PlayAsync("btn_push");
  view.ShowCoins();
}

void ShopWindowModel::OnFuelButtonClick() {
  Audio::PlayAsync("btn_push");
  view.ShowFuel(ItemRestorFuel::isTankFull());
}

void ShopWindowModel::OnCloseButtonClick() {
  Audio::PlayAsync("btn_push");
  view.HideMainPanel();
  notify();
}

void ShopWindowModel::OnCloseVideoWindowButtonClick() { view.SetVideoWindow(false); }

void ShopWindowModel::OnBuyCoinsClick(const std::string& index) {
  const int tier = positionOf(index);
  if (tier == 0)
    return ShowVideo();
  if (tier < 0 || tier > kCoinTiers)
    return;
  // Tiers 1 to 4 become the product values 0 to 3. The view casts the same way for its prices, so
  // both must change together.
  InAppManager::instance().Purchase(InAppSettings::Purchases(tier - 1), [model = Handle(this), tier] {
    if (model)
      model->grantTier(tier);
  });
}

void ShopWindowModel::grantTier(int tier) {
  _gameProgress->currency += coinsOfTier(tier);
  // Only tier 4 sets the flag, and |= keeps it set after later, smaller purchases.
  _gameProgress->buy3gold |= tier == kCoinTiers;
  settlePurchase();
  reportPurchase("coins_pack" + std::to_string(tier));
  Audio::PlayAsync("shop_purchase");
  view.RefreshCoinsText(_gameProgress->currency);
  notify();
}

void ShopWindowModel::OnBuyFuelClick(const std::string& index) {
  const GameEnergyLogic& fuel = GameEnergyLogic::instance();
  // A button named "3" buys entry 2 of both lists, so amounts and prices have to stand in the same
  // order.
  const auto pack = std::size_t(positionOf(index));
  if (!buyFuel(fuel.Values().at(pack), fuel.Prices().at(pack)))
    return view.ShowCoins();
  Audio::PlayAsync("fuel");
  showFuelUnits();
  view.RefreshCoinsText(_gameProgress->currency);
  view.SetFirstFuelItem(ItemRestorFuel::isTankFull());
  notify();
}

void ShopWindowModel::OnBuyInfinityFuelClick() {
  InAppManager::instance().Purchase(InAppSettings::Purchases::UnlimitedFuel, [model = Handle(this)] {
    if (model)
      model->grantUnlimited();
  });
}

void ShopWindowModel::grantUnlimited() {
  grantUnlimitedFuel();
  Audio::PlayAsync("fuel");
  GameEnergyLogic::Reset();
  // Reads isInfinite again, so it has to follow the grant.
  showFuelUnits();
  view.SetFuelsButtonActive(false);
  notify();
}

void ShopWindowModel::AddCoinsForVideo() {
  view.RefreshCoinsText(_gameProgress->currency);
  notify();
}

void ShopWindowModel::AddFuelForVideo() {
  showFuelUnits();
  view.RefreshFuelItems();
  notify();
}

void ShopWindowModel::showDebugVideo() {
  const auto watch = [model = Handle(this)] {
    if (model)
      model->VideoAdsIsWatched();
    Audio::ResumeBackgroundMusic();
    Audio::Resume();
  };
  Velbrin::DebugModule::DebugWindows::ModalWindow::instance().Show("Debug video", {{"Watch", watch}, {"Cancel"}});
}

void ShopWindowModel::ShowVideo() {
  if (Velbrin::DebugModule::DebugFacade::isDebug())
    return showDebugVideo();
  const double now = world().time.realNow();
  // dt starts at -1, so even a request at time 0 passes, with a gap of 1; a second tap 0.1 seconds
  // later is dropped.
  if (now - dt < kVideoRequestGap)
    return;
  dt = now;
  const AdsWrapper& network = AdsWrapper::instance();
  if (!network.ChartboostHasCachedRewardedVideo())
    return view.SetVideoWindow(true);

  Audio::PauseBackgroundMusic();
  Audio::Pause();
  const auto finished = [model = Handle(this)](const std::string&, int) {
    if (model)
      model->VideoAdsIsWatched();
  };
  network.ChartboostShowRewardedVideo("None", finished, [](const std::string&) {
    Audio::ResumeBackgroundMusic();
    Audio::Resume();
  });
}

void ShopWindowModel::VideoAdsIsWatched() {
  Audio::PlayAsync("shop_purchase");
  AddCoinsForVideo();
}

void ShopWindowModel::showFuelUnits() {
  view.RefreshFuelText(_gameProgress->isInfinite ? IShopWindowView::kUnlimitedSign
                                                 : std::to_string(GameEnergyLogic::instance().Energy()));
}

void ShopWindowModel::notify() {
  if (_callBack)
    _callBack(*_gameProgress);
}

} // namespace rivet
