#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"

#include <vector>

namespace rivet {

/// One upgrade line of the garage.
class GarageItemUpgrade final : public Component {
public:
  /// The lit pips.
  std::vector<Handle<Object>> _listUpgradeLvl;
  Handle<ui::Button> _btnBuy;
  Handle<ui::Label> _txtLvlUpgrage, _txtPrice;
  /// On `greyPlate`, which covers a price that the player cannot pay.
  Handle<ui::Label> _txtPriceInactive;
  Handle<Object> greyPlate, _objTextMax;
  Action actionBuy;

  void LvLUpgrade(int lvl);
  /// Lights the first `level` pips. The socket of a level that is never sold shows only on a truck that came with it.
  static void lightPips(const std::vector<Handle<Object>>& pips, int level);
  /// Mind the name: `Inactive` is true when the next level is affordable.
  void SetMaxLvlAndInactive(bool max, bool Inactive);
  void SetPrice(int price);

private:
  void onEnable() override;
};

} // namespace rivet
