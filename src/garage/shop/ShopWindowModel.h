#pragma once

#include "engine/core/Handle.h"
#include "garage/shop/IShopWindow.h"

#include <functional>

namespace rivet {

namespace records {
struct Game;
}

/// The rules of the coins-and-fuel window. It must not outlive its view; ShopWindowHost sees to that.
class ShopWindowModel final : public Tracked, public IShopWindowController {
public:
  using Callback = std::function<void(records::Game&)>;

  explicit ShopWindowModel(IShopWindowView& windowView);

  /// `callBack` may be empty.
  void ShowMainPanel(bool isCoins, records::Game& gameProgress, Callback callBack);

  void AddCoinsForVideo() override;
  void AddFuelForVideo() override;
  void OnCoinsButtonClick() override;
  void OnFuelButtonClick() override;
  void OnCloseButtonClick() override;
  void OnCloseVideoWindowButtonClick() override;
  void OnBuyCoinsClick(const std::string& index) override;
  void OnBuyFuelClick(const std::string& index) override;
  void OnBuyInfinityFuelClick() override;

  /// A video of the second advert network.
  void ShowVideo();
  void VideoAdsIsWatched();

  /// Tiers are numbered from 1.
  static constexpr int kCoinTiers = 4;
  static int coinsOfTier(int tier);

private:
  void showDebugVideo();
  void grantTier(int tier);
  void grantUnlimited();
  void showFuelUnits();
  void notify();

  IShopWindowView& view;
  records::Game* _gameProgress = nullptr;
  Callback _callBack;
  /// The real time of the last video request.
  double dt = -1;
};

} // namespace rivet
