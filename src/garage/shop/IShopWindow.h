#pragma once

#include <string>

// The two halves of the coins-and-fuel window know each other only through these.

namespace rivet {

class IShopWindowController {
public:
  /// These follow a video whose reward has been paid.
  virtual void AddCoinsForVideo() = 0;
  virtual void AddFuelForVideo() = 0;
  virtual void OnCoinsButtonClick() = 0;
  virtual void OnFuelButtonClick() = 0;
  virtual void OnCloseButtonClick() = 0;
  virtual void OnCloseVideoWindowButtonClick() = 0;
  /// `index` is the button's name: its place, counted from "1".
  virtual void OnBuyCoinsClick(const std::string& index) = 0;
  virtual void OnBuyFuelClick(const std::string& index) = 0;
  virtual void OnBuyInfinityFuelClick() = 0;
  virtual void SetInfinityIcon(bool /*shown*/) {}

protected:
  ~IShopWindowController() = default;
};

class IShopWindowView {
public:
  static constexpr const char* kUnlimitedSign = "∞";

  virtual void Init(IShopWindowController& owner) = 0;
  virtual void ShowCoins() = 0;
  virtual void ShowFuel(bool isFull) = 0;
  virtual void ShowMainPanel(bool isEnergyFull, int currency, bool isCoinsPanel) = 0;
  virtual void HideMainPanel() = 0;
  virtual void RefreshFuelText(std::string text) = 0;
  virtual void RefreshCoinsText(int coins) = 0;
  virtual void RefreshFuelItems() = 0;
  virtual void SetFuelsButtonActive(bool active) = 0;
  virtual void SetFirstFuelItem(bool isFull) = 0;
  /// The notice that there is no video.
  virtual void SetVideoWindow(bool shown) = 0;

protected:
  ~IShopWindowView() = default;
};

} // namespace rivet
