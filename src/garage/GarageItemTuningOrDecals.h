#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"

namespace rivet {

class Animator;

/// One tuning part or decal of the garage.
class GarageItemTuningOrDecals final : public Component {
public:
  /// The animator's flag that lights a worn decal, and its trigger for a slot that is redrawn as not worn.
  static constexpr const char* is_active = "is_active";
  static constexpr const char* isnt_active = "isnt_active";

  Handle<ui::Image> _ico;
  Handle<ui::Button> _btnBuy;
  Handle<ui::Label> _txtPrice, _txtPriceIncative;
  /// What those two stand on.
  Handle<Object> plate, greyPlate;
  /// Worn; bought but not worn.
  Handle<Object> _txtEqiped, _txtEqiped2;
  Handle<Animator> _anim;
  Action actionBuy;

  /// For a tuning part. `Inactive`, here and below, says that it is too dear.
  void SetEquipAndInactiveBtn(bool Equip, bool Inactive);
  void SetEquipAndInactiveBtnDecal(bool bought, bool Equip, bool Inactive);
  void SetPrice(int price);

private:
  void onEnable() override;
  void show(bool bought, bool worn, bool tooDear);
};

} // namespace rivet
