#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"

namespace rivet {

/// The health and turbo gauges and the rocket counter, which the player's truck keeps up to date.
class LablesControll final : public Component {
public:
  Handle<ui::Image> HealthSlider;
  Handle<ui::Image> TurboSlider;
  Handle<ui::Label> RocketsLable;

  /// The one enabled last. Null until the countdown shows the gauges.
  static LablesControll* instance();

  /// Shares of the whole, from 0 to 1.
  void ChangeHealthLable(float m);
  void ChangeHTurboLable(float m);
  /// A part of a rocket does not count.
  void ChangeRocketsLable(float m);

private:
  void onEnable() override;
};

} // namespace rivet
