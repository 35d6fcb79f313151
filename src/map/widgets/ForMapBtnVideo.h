#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"

namespace rivet {

class MapUIView;

/// The map's two buttons that pay coins and fuel for a video.
class ForMapBtnVideo final : public Component {
public:
  /// Each holds its button.
  Handle<Object> AdCoin, AdFuel;
  Handle<ui::Button> _btnFirstVideoFuel, _btnFirstVideoCoin;
  int coinAdd = -1;
  int fuelAdd = -1;
  Handle<MapUIView> mapUI;

  void ShowReclama(bool Coin);
  /// Show or hide one button by its allowance.
  void ruby();
  void fuel();
  void hideButtons();

private:
  void onUpdate() override;
  void payCoins();
  void payFuel();
};

} // namespace rivet
