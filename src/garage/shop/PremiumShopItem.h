#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"
#include "garage/InAppSettings.h"

namespace rivet {

class MapUIView;
class PremiumShopController;
class VideoAllowance;

/// One cell of the premium shop.
class PremiumShopItem final : public Component {
public:
  Handle<Object> _item;
  Handle<ui::Label> _txtCount, _txtCountUnlim, _txtPrice, _txtPriceCoin, _txtPriceCode;
  /// The rest between videos; also the mark on what has been bought.
  Handle<ui::Label> _txtTimerVideo;
  Handle<ui::Button> _btnBuy, _btnBuyForCoin, _btnWatchVideo, _btnShowInfo;
  Handle<ui::Image> _imgBigIco, _imgSmallIco;
  /// The bubble that lists what a pack holds.
  Handle<Object> _objInfo;
  Handle<ui::Label> _txtInfoCar, _txtInfoCar2, _txtInfoCurrency;
  /// A coin and a jerrycan, for the last of those lines.
  std::vector<Handle<Object>> _listIcons;

  /// Its place in the catalogue's list of its category.
  int ID = 0;
  bool Coin = false;
  bool Fuel = false;
  bool Special = false;
  Handle<PremiumShopController> _premiumShopController;

  PremiumShopController& premiumShopController() const;
  MapUIView& mapUIView() const;

  // Each makes it the cell of that entry of the catalogue.
  void showCoins(int index);
  void showFuel(int index);
  void showSpecial(int index);
  /// Asks the store again: its answers come late, and the discount comes and goes.
  void showStorePrice();
  void showAllowance(VideoAllowance allowance);
  void markBought();

  void Buy();
  void BuyForCoin();
  void Video();
  void ShowInfo();

private:
  void onStart() override;

  void showPack(bool realPrice, bool video, int amount, const std::string& picture, const std::string& icon);
  void describePack(const char* title, int truck, std::string extra, bool withCoins);
  InAppSettings::Purchases kind() const;
  int amount() const;
  void grant();
  void grantSpecial();
  /// Delivers a pack that the store has been paid for.
  void AddCoinOrFuel(int gain, bool coins) const;
  /// Sounds and counts up what the cell has just added.
  void showGain(int gain, bool coins) const;

  RunningRoutine info_;
};

} // namespace rivet
