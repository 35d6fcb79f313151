#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"

namespace rivet {

/// A can that fills as the next unit of fuel comes back, with the time left.
class ItemRestorFuel final : public Component {
public:
  Handle<ui::Image> _imgFill;
  /// Shown and hidden by way of its parent.
  Handle<ui::Label> _txtTimer;
  Handle<ui::Label> _txtFull;

  /// Unlimited fuel counts as full.
  static bool isTankFull();
  /// How far the next unit has come, from 0 to 1.
  static float refillShare();

private:
  void onUpdate() override;
};

} // namespace rivet
