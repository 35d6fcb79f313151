#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"

namespace rivet {

class Animator;
class MapUIView;

/// What the map offers a player who has been losing: the Dragon, or now and then coins at a discount.
class ForDragonLimited final : public Component {
public:
  /// Each price is a number and its currency's code, apart, as on every other screen.
  Handle<ui::Label> price, priceCode, priceCoin, priceCoinCode, coinAmount;
  Handle<ui::Button> buy, buyCoin, close, closeCoin;
  Handle<Animator> anim, animCoin;
  Handle<Object> GO, GOCoin;
  Handle<MapUIView> _mapUI;

  void buyClic();
  void buyClic2();
  void hide();

private:
  void onEnable() override;
  /// Shows the offer that is due, if any, when its turn comes.
  Object* open();
  /// Null when no offer is due.
  Object* chooseOffer();
  void showPrices();
  static void finishPurchase(const std::string& what, Object& offer);
};

} // namespace rivet
