#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"

namespace rivet {

/// The wheel's discount on the card of a premium truck. It counts the time down, and puts itself away at the end.
class DiscountBadge final : public Component {
public:
  Handle<ui::Label> caption, CarDiscountText;
  /// Raised when the discount has run out under the player's eyes.
  Event<> expired;

  /// Shows it if the discount runs and the truck is still for sale.
  void showFor(int truck);

private:
  void onUpdate() override;
};

} // namespace rivet
