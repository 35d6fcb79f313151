#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"

namespace rivet {

/// The premium shop's first fuel cell: a jerrycan that fills as the next free unit comes.
class FuelRecharge final : public Component {
public:
  Handle<ui::Image> fill;
  Handle<ui::Label> caption, timer;

  static bool isTankFull();
  /// How far the next unit has come, from 0 to 1.
  static float refillShare();

private:
  void onUpdate() override;
};

} // namespace rivet
