#pragma once

#include "app/BackKey.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"
#include "garage/shop/IShopWindow.h"

#include <array>

namespace rivet {

class ClipPlayer;

/// The coins-and-fuel window of the scene "ShopCanvasWindow". Open it through ShopWindowHost.
class ShopWindowView final : public Component, public IShopWindowView, public BackKeyPanel {
public:
  enum class VideoState { Default, Coins, Fuel };

  static constexpr std::size_t kOffers = 5;
  // The places of the offers that are no plain packs.
  static constexpr std::size_t kCoinVideo = 0;
  static constexpr std::size_t kFuelVideo = 1;
  static constexpr std::size_t kUnlimitedFuel = 4;
  template <class T> using ByOffer = std::array<Handle<T>, kOffers>;

  Handle<Object> _mainPanel, _getCoinsContent, _getFuelContent, _videoWindow;
  Handle<ClipPlayer> opening;
  Handle<ui::Button> _showGetCoinsBtn, _showGetFuelBtn, _closeBtn, _closeVideoWindowBtn, _fuelTimerBtn;
  /// Leads to the other tab, whose icon it shows.
  Handle<ui::Button> _showCoinsFuelNewButton;
  Handle<Object> goCoins, goFuel;
  ByOffer<ui::Button> _buyCoinsBtns, _buyFuelBtns;
  ByOffer<ui::Label> _currencyPacksAmount, _currencyPacksBenefits, _fuelValues;
  Handle<ui::Label> _fuelText, _coinsText;
  Handle<ui::Image> _jerrycanFill;
  /// Of the coins tab and the fuel tab: the one that is not open beckons.
  std::array<Handle<ClipPlayer>, 2> _tweenIcons;
  Handle<Object> CoinsVideoTextObj, FuelVideoTextObj;
  Handle<ui::Label> CoinsVideoTimerObj, FuelVideoTimerObj;

  /// A tab's colour while it is open and while it is not.
  Color Pressed{0, 1, 0, 1};
  Color Original{0, 0, 1, 1};
  /// Where a tab stands while it is open, and while it is pressed back behind the window.
  float _coinsBtnPosX = 554;
  float _fuelBtnPosX = 554;
  float _pressCoinsBtnPosX = 460;
  float _pressFuelBtnPosX = 460;
  Color FuelActiveBtnColor, FuelInActiveBtnColor;

  void Init(IShopWindowController& owner) override;
  void ShowCoins() override;
  void ShowFuel(bool isFull) override;
  void ShowMainPanel(bool isEnergyFull, int currency, bool isCoinsPanel) override;
  void HideMainPanel() override;
  void RefreshFuelText(std::string text) override;
  void RefreshCoinsText(int coins) override;
  void RefreshFuelItems() override;
  void SetFuelsButtonActive(bool active) override;
  void SetFirstFuelItem(bool isFull) override;
  void SetVideoWindow(bool shown) override;

  Rank backKeyRank() const override { return Rank::CoinsAndFuel; }
  bool takeBackKey() override;

private:
  void onUpdate() override;

  void bindOffers();
  void showTab(bool coins);
  void showCoinOffers();
  void askForVideo(VideoState kind);
  void payForVideo();

  IShopWindowController* controller = nullptr;
  bool isCoins = true;
  /// The first fuel slot shows the refill in place of its pack.
  bool _restoreFuel = false;
  VideoState videoState = VideoState::Default;
};

} // namespace rivet
