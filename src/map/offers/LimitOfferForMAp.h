#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"
#include "garage/InAppSettings.h"

namespace rivet {

class OffObjAfterAnim;

/// The corner of the map that features one of three offers a visit, and its window with all that are left.
class LimitOfferForMAp final : public Component {
public:
  static constexpr const char* kClosingState = "Popup_window_close";

  Handle<OffObjAfterAnim> OOAA;
  Handle<Object> Global, fullWindow;
  /// An offer's card in the window, and its picture in the corner: "pack", "gold" or "fuel". They run in parallel.
  std::vector<Handle<Object>> gos, gosImages;
  /// The megapack, the coins and unlimited fuel.
  Handle<ui::Button> btn1, btn2, btn3;
  Handle<ui::Label> price1, price2, price3, coins1, coins2;
  Handle<ui::Button> close;

  /// The corner: its picture opens the window, and its button buys.
  Handle<ui::Button> btn1Imges, btn1BuyImges;
  Handle<Object> icocoin, icofuel, icofuelinf;
  Handle<ui::Label> textcoin, priceGlobal;

  void Open();
  void Close();
  void BUYGLOBAL() { CheckByu(c); }
  void buypack();
  void buyMoney();
  void buyInf();
  /// Feature, and buy, the offer at that index of those that are left.
  void cheack(int cc);
  void CheckByu(int cc);

private:
  void onEnable() override { setUp(); }
  /// Withdraws an offer whose goods were bought somewhere else.
  void onUpdate() override;
  void withdrawOwned();
  void setUp();
  void showPrices();
  void dropOwnedOffers();
  void sell(InAppSettings::Purchases kind, Action grant);
  Routine moveOn();

  /// The featured offer.
  int c = 0;
  RunningRoutine movingOn_;
};

} // namespace rivet
